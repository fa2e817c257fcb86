#pragma once

#include "Platform/Assets/AssetLoader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class JsonValue;
}

namespace Quadrel::Core {

/// A packaged text, by its key: "gifts_tr" is the file "Data/Profile/gifts_tr.json".
struct TextAsset
{
    static constexpr std::string_view Folder = "Data/Profile/";

    std::string Text;

    static std::shared_ptr<const TextAsset> Decode(const Platform::Asset& asset);
};

/// One picture of an atlas: the packaged image that the views draw.
struct Sprite
{
    std::string Name;
    std::string Reference;
};

/// A named set of pictures: the file "Art/Atlases/<key>.json" maps each sprite name to its image.
struct SpriteAtlas
{
    static constexpr std::string_view Folder = "Art/Atlases/";

    std::map<std::string, Sprite, std::less<>> Sprites;

    std::optional<Sprite> GetSprite(std::string_view name) const;
    /// Throws `JsonException` for an index that is not an object of texts.
    static std::shared_ptr<const SpriteAtlas> Decode(const Platform::Asset& asset);
};

/// The member of a catalogue entry; null when the entry lacks it, which reads as 0 or empty.
const Platform::JsonValue& FieldOf(const Platform::JsonValue& entry, std::string_view name);

/// The reference of an asset key in its kind's folder; a key without an extension is a ".json" file.
std::string AssetReferenceOf(std::string_view folder, std::string_view key);

} // namespace Quadrel::Core
