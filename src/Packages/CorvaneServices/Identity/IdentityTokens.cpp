#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

#include "Packages/CorvaneServices/Identity/IdentityJson.h"

#include <cstdlib>

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;

namespace {

void ReadTime(const Variant& value, DateTime& field)
{
    if (const auto seconds = IdentityJson::ReadIdentifier(value))
        field = DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(*seconds));
}

std::string TimeText(const DateTime& time)
{
    return std::to_string(static_cast<std::int64_t>((time - DateTime::UnixEpoch()).TotalSeconds()));
}

bool SameSecond(const DateTime& left, const DateTime& right)
{
    return std::abs((left - right).TotalSeconds()) <= 1.0;
}

void ReadContexts(const Variant& value, std::set<AuthenticationMethod>& field)
{
    const Core::VariantList* names = value.AsList();
    if (!names)
        return;
    for (const Variant& name : *names)
        if (const std::string* text = name.AsString())
            if (const auto method = ReadAuthenticationMethod(*text))
                field.insert(*method);
}

Core::VariantList ContextNames(const std::set<AuthenticationMethod>& contexts)
{
    Core::VariantList names;
    for (const AuthenticationMethod method : contexts)
        names.emplace_back(ToServiceString(method));
    return names;
}

Variant TextOrNull(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant(nullptr);
}

} // namespace

std::optional<VyisToken> VyisToken::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    VyisToken token;
    for (const auto& [key, member] : *object) {
        if (key == "token" && member.AsString())
            token.Token = *member.AsString();
        else if (key == "issued_at")
            ReadTime(member, token.IssuedAt);
        else if (key == "expires_at")
            ReadTime(member, token.ExpiresAt);
        else if (key == "auth_context")
            ReadContexts(member, token.AuthenticationContexts);
    }
    return token;
}

std::optional<VyisToken> VyisToken::Parse(const std::string& text)
{
    return IdentityJson::ParseText<VyisToken>(text);
}

VariantMap VyisToken::ToJson() const
{
    return {{"token", TextOrNull(Token)},
            {"issued_at", TimeText(IssuedAt)},
            {"expires_at", TimeText(ExpiresAt)},
            {"auth_context", ContextNames(AuthenticationContexts)}};
}

bool VyisToken::operator==(const VyisToken& other) const
{
    return Token == other.Token && SameSecond(IssuedAt, other.IssuedAt) && SameSecond(ExpiresAt, other.ExpiresAt) &&
           AuthenticationContexts == other.AuthenticationContexts;
}

std::optional<SsoToken> SsoToken::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    SsoToken token;
    for (const auto& [key, member] : *object) {
        if (key == "token" && member.AsString())
            token.Token = *member.AsString();
        else if (key == "issued_at")
            ReadTime(member, token.IssuedAt);
        else if (key == "auth_context")
            ReadContexts(member, token.AuthenticationContexts);
    }
    return token;
}

std::optional<SsoToken> SsoToken::Parse(const std::string& text)
{
    return IdentityJson::ParseText<SsoToken>(text);
}

VariantMap SsoToken::ToJson() const
{
    return {{"token", TextOrNull(Token)},
            {"issued_at", TimeText(IssuedAt)},
            {"auth_context", ContextNames(AuthenticationContexts)}};
}

bool SsoToken::operator==(const SsoToken& other) const
{
    return Token == other.Token && SameSecond(IssuedAt, other.IssuedAt) &&
           AuthenticationContexts == other.AuthenticationContexts;
}

std::optional<LoginCredentials> LoginCredentials::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    LoginCredentials login;
    for (const auto& [key, member] : *object) {
        if (key == "type" && member.AsString())
            login.Type = ReadAuthenticationMethod(*member.AsString()).value_or(AuthenticationMethod::CorvaneSso);
        else if (key == "id" && member.AsString())
            login.Identifier = *member.AsString();
        else if (key == "secret" && member.AsString())
            login.Secret = *member.AsString();
        else if (key == "extra" && member.AsDictionary())
            login.ExtraMetaData = *member.AsDictionary();
    }
    return login;
}

VariantMap LoginCredentials::ToJson() const
{
    VariantMap object{{"type", ToServiceString(Type)}};
    if (Identifier)
        object.Set("id", *Identifier);
    if (Secret)
        object.Set("secret", *Secret);
    if (ExtraMetaData)
        object.Set("extra", *ExtraMetaData);
    return object;
}

} // namespace Corvane::Services
