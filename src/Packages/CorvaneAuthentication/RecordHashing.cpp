#include "Packages/CorvaneAuthentication/RecordHashing.h"

#include "Packages/CorvaneCore/Json/Json.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Corvane::Authentication {

namespace Hashing {

std::int32_t Mix(std::int32_t hash, std::int32_t next)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(hash) * 397U) ^ static_cast<std::uint32_t>(next));
}

std::int32_t OfText(std::string_view text)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::hash<std::string_view>{}(text)));
}

std::int32_t OfValue(const Core::Variant& value)
{
    switch (value.GetKind()) {
    case Core::Variant::Kind::Null: return 0;
    // Maps are equal in any order of their entries, so only their size is hashed; lists likewise for brevity.
    case Core::Variant::Kind::Dictionary: return static_cast<std::int32_t>(value.AsDictionary()->size());
    case Core::Variant::Kind::List: return static_cast<std::int32_t>(value.AsList()->size());
    default: return OfText(Core::Json::Serialize(value));
    }
}

std::int32_t Of(const LoginCredentials& login)
{
    std::int32_t hash = static_cast<std::int32_t>(login.Type);
    hash = Mix(hash, login.Identifier ? OfText(*login.Identifier) : 0);
    return Mix(hash, login.Secret ? OfText(*login.Secret) : 0);
}

std::int32_t Of(const Services::IdentityServiceError& error)
{
    return OfText(Core::Json::Serialize(error.ToJson()));
}

std::int32_t Of(const InstallCredentials& install)
{
    return OfText(Core::Json::Serialize(install.ToJson()));
}

std::int32_t Of(const GameAccount& game)
{
    return OfText(Core::Json::Serialize(game.ToJson()));
}

std::int32_t Of(const VyisToken& token)
{
    return token.Token ? OfText(*token.Token) : 0;
}

std::int32_t Of(const UserAccount& user)
{
    return OfText(Core::Json::Serialize(user.ToJson()));
}

std::int32_t Of(const SsoToken& token)
{
    return token.Token ? OfText(*token.Token) : 0;
}

} // namespace Hashing

std::int32_t AccountDetails::HashCode() const
{
    using Hashing::Mix;
    std::int32_t hash = Mix(Hashing::Of(Install), 0);
    hash = Mix(hash ^ Hashing::Of(Game), 0);
    hash = Mix(hash ^ Hashing::Of(Token), 0);
    hash = Mix(hash ^ Hashing::Of(User), 0);
    hash ^= Hashing::Of(Sso);
    if (!Metadata)
        return Mix(hash, 0);
    std::vector<const Core::VariantMap::value_type*> entries;
    for (const auto& entry : *Metadata)
        entries.push_back(&entry);
    std::ranges::sort(entries, [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* entry : entries) {
        hash = Mix(hash, Hashing::OfText(entry->first));
        hash = Mix(hash, Hashing::OfValue(entry->second));
    }
    return hash;
}

std::int32_t SsoTokenInfo::HashCode() const
{
    return Hashing::Mix(Hashing::Of(User), Hashing::Of(Sso));
}

std::int32_t LoginErrorInfo::HashCode() const
{
    return Hashing::Mix(static_cast<std::int32_t>(Error), Hashing::Of(Login));
}

std::int32_t LoginChannelErrorInfo::HashCode() const
{
    return Hashing::Mix(static_cast<std::int32_t>(Failure), Hashing::Of(Login));
}

std::int32_t IdentityErrorInfo::HashCode() const
{
    const std::int32_t hash =
        Hashing::Mix(static_cast<std::int32_t>(Error), 0) ^ Hashing::Mix(static_cast<std::int32_t>(Category), 0);
    return hash ^ Hashing::Of(Login) ^ Hashing::Of(ServiceError) ^ (Message ? Hashing::OfText(*Message) : 0);
}

} // namespace Corvane::Authentication
