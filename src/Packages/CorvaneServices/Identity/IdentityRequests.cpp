#include "Packages/CorvaneServices/Identity/IdentityRequests.h"

#include "Packages/CorvaneServices/Identity/IdentityJson.h"

#include <array>

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;

namespace {

constexpr std::array<std::pair<SecurityLoginType, std::string_view>, 5> SecurityLoginNames{{
    {SecurityLoginType::CorvaneEmailAuth, "EMAIL_AUTHCODE"},
    {SecurityLoginType::CorvaneEmailPassword, "EMAIL_PASSWORD"},
    {SecurityLoginType::Facebook, "FB"},
    {SecurityLoginType::Captcha, "CAPTCHA"},
    {SecurityLoginType::CorvaneEmailToken, "EMAIL_TOKEN"},
}};

std::optional<std::string> Text(const Variant& value)
{
    const std::string* text = value.AsString();
    return text ? std::optional(*text) : std::nullopt;
}

} // namespace

std::string ToServiceString(SecurityLoginType type)
{
    for (const auto& [member, name] : SecurityLoginNames)
        if (member == type)
            return std::string(name);
    return std::string();
}

std::optional<SecurityLoginType> ReadSecurityLoginType(std::string_view wireName)
{
    for (const auto& [member, name] : SecurityLoginNames)
        if (name == wireName)
            return member;
    return std::nullopt;
}

std::string ToServiceString(AdvertisementIdentitifer identifier)
{
    switch (identifier) {
    case AdvertisementIdentitifer::Idfa: return "idfa";
    case AdvertisementIdentitifer::Idfv: return "idfv";
    case AdvertisementIdentitifer::AndroidId: return "android_id";
    case AdvertisementIdentitifer::GoogleAdvertisingId: return "goog_adv_id";
    }
    return std::string();
}

std::string AuthContextToString(AuthContext context)
{
    switch (context) {
    case AuthContext::Create: return "CREATE";
    case AuthContext::Recover: return "RECOVER";
    case AuthContext::ChangeEmail: return "CHANGE_EMAIL";
    case AuthContext::Verify: return "VERIFY";
    case AuthContext::CreateOrRecover: return "CREATE_OR_RECOVER";
    case AuthContext::SecurityChallenge:
    case AuthContext::AttributeEmail: break;
    }
    return "SECURITY_CHALLENGE";
}

std::optional<SecurityLoginCredentials> SecurityLoginCredentials::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    SecurityLoginCredentials credentials;
    for (const auto& [key, member] : *object) {
        if (key == "type" && member.AsString()) {
            if (const auto type = ReadSecurityLoginType(*member.AsString()))
                credentials.Type = *type;
        } else if (key == "id") {
            credentials.Identifier = Text(member);
        } else if (key == "secret") {
            credentials.Secret = Text(member);
        }
    }
    return credentials;
}

VariantMap SecurityLoginCredentials::ToJson() const
{
    VariantMap object;
    object.Set("type", ToServiceString(Type));
    if (Identifier)
        object.Set("id", *Identifier);
    if (Secret)
        object.Set("secret", *Secret);
    return object;
}

std::optional<AccountInfo> AccountInfo::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    AccountInfo info;
    for (const auto& [key, member] : *object) {
        if (key == "game_account")
            info.Game = GameAccount::Parse(member);
        else if (key == "user_account")
            info.User = UserAccount::Parse(member);
    }
    return info;
}

VariantMap AccountInfo::ToJson() const
{
    VariantMap object;
    if (Game)
        object.Set("game_account", Game->ToJson());
    if (User)
        object.Set("user_account", User->ToJson());
    return object;
}

std::optional<AccountImpersonated> AccountImpersonated::Parse(const Variant& value)
{
    constexpr TimeSpan TokenLifetime = TimeSpan::FromHours(2);
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    AccountImpersonated answer;
    answer.Game.Active = true;
    answer.Game.Created = false;
    answer.Game.Type = AccountType::SingleType;
    answer.Game.PlayerId = Pid(0);
    answer.Token.Token = std::string();
    if (const Variant* account = object->Find("account"); account && account->AsDictionary()) {
        if (const Variant* appId = account->AsDictionary()->Find("app_id"); appId && appId->AsInteger())
            answer.Game.AppId = static_cast<std::int32_t>(*appId->AsInteger());
        if (const Variant* id = account->AsDictionary()->Find("id"))
            if (const auto number = IdentityJson::ReadIdentifier(*id))
                answer.Game.PlayerId = Pid(*number);
    }
    if (const Variant* token = object->Find("token"); token && token->AsDictionary()) {
        if (const Variant* text = token->AsDictionary()->Find("token"); text && text->AsString())
            answer.Token.Token = *text->AsString();
        if (const Variant* expires = token->AsDictionary()->Find("expires_at"); expires && expires->AsInteger())
            answer.Token.ExpiresAt = DateTime::UnixEpoch().AddSeconds(static_cast<double>(*expires->AsInteger()));
    }
    answer.Token.IssuedAt = answer.Token.ExpiresAt - TokenLifetime;
    return answer;
}

VariantMap AccountImpersonated::ToJson() const
{
    return VariantMap{{"account", Game.ToJson()}, {"token", Token.ToJson()}};
}

VariantMap AccountBody::ToJson() const
{
    VariantMap body;
    if (Login)
        body.Set("login", Login->ToJson());
    if (SecurityLogin)
        body.Set("security_challenge_login", SecurityLogin->ToJson());
    if (Locale)
        body.Set("locale", *Locale);
    if (MarketingOptIn)
        body.Set("marketing_opt_in", *MarketingOptIn);
    if (Advertising) {
        Core::VariantList ids;
        for (const auto& [type, id] : *Advertising)
            ids.push_back(VariantMap{{"type", ToServiceString(type)}, {"id", id}});
        body.Set("adv_metadata", std::move(ids));
    }
    if (Install)
        body.Set("install_credentials", Install->ToJson());
    if (Context)
        body.Set("context", AuthContextToString(*Context));
    if (Sso)
        body.Set("sso_token", Sso->ToJson());
    if (Attributes) {
        VariantMap attributes;
        for (const auto& [key, value] : *Attributes)
            attributes.Set(key, value);
        body.Set("custom_attributes", std::move(attributes));
    }
    return body;
}

} // namespace Corvane::Services
