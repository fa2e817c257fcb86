/*
 * Turns packaged assets into texts and sprite atlases and builds the references they are loaded
 * by.
 */
#include "Core/Service/Profile/Assets/ProfileAssets.h"

#include "Platform/Json/JsonValue.h"

namespace Quadrel::Core {

std::shared_ptr<const TextAsset> TextAsset::Decode(const Platform::Asset& asset)
{
    return std::make_shared<const TextAsset>(TextAsset{asset.Bytes});
}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    const auto found = Sprites.find(name);
    return found == Sprites.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Decode(const Platform::Asset& asset)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    const auto index = Platform::JsonValue::Parse(asset.Bytes);
    // An index without "sprites" gives an empty atlas rather than an error.
    if (const auto* sprites = index.Find("sprites"))
        for (const auto& member : sprites->AsObject())
            atlas->Sprites.emplace(member.Name, Sprite{member.Name, member.Value.AsString()});
    return atlas;
}

const Platform::JsonValue& FieldOf(const Platform::JsonValue& entry, std::string_view name)
{
    // Static, so that the returned reference stays valid after the call. A found member instead
    // belongs to the entry and lives only as long as it does.
    static const Platform::JsonValue none;
    const auto* value = entry.Find(name);
    return value ? *value : none;
}

std::string AssetReferenceOf(std::string_view folder, std::string_view key)
{
    std::string reference = std::string(folder) + std::string(key);
    // "gifts_tr" gains the suffix and "gifts_tr.json" stays as it is; a key with another ending,
    // such as "a.txt", becomes "a.txt.json".
    if (!key.ends_with(".json"))
        reference += ".json";
    return reference;
}

} // namespace Quadrel::Core
