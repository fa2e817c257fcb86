#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

#include "Packages/CorvaneServices/Identity/IdentityJson.h"
#include "Runtime/Exception.h"

#include <utility>

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;
using IdentityJson::ParseText;
using IdentityJson::ReadIdentifier;

namespace {

using M = AuthenticationMethod;

constexpr std::pair<M, std::string_view> WireNames[]{
    {M::CorvaneSso, "SSO"},
    {M::CorvaneEmailUnverified, "EMAIL_UNVERIFIED"},
    {M::CorvaneEmailAuthCode, "EMAIL_AUTHCODE"},
    {M::CorvaneEmailPassword, "EMAIL_PASSWORD"},
    {M::CorvanePhone, "PHONE"},
    {M::Facebook, "FB"},
    {M::AppleGameCenter, "AGC"},
    {M::GooglePlayGames, "GPG"},
    {M::LegacyAnon, "ANON"},
    {M::SignInWithApple, "SIWA"},
    {M::SignInWithGoogle, "GOOGLE"},
    {M::Line, "LINE"},
    {M::WebSession, "WEB_SESSION"},
    {M::LinkingSession, "LINKING_SESSION"},
    {M::Steam, "STEAM"},
    {M::EmailToken, "EMAIL_TOKEN"},
    {M::SNUID, "SNUID"},
    {M::InstallCredentials, "INSTALL_CREDENTIALS"},
};

} // namespace

std::string ToServiceString(AuthenticationMethod method)
{
    for (const auto& [member, name] : WireNames)
        if (member == method)
            return std::string(name);
    return {};
}

std::optional<AuthenticationMethod> ReadAuthenticationMethod(std::string_view wireName)
{
    for (const auto& [member, name] : WireNames)
        if (member != M::LegacyAnon && name == wireName)
            return member;
    return std::nullopt;
}

Core::Snid ToSnid(AuthenticationMethod method)
{
    switch (method) {
    case M::Facebook: return Core::Snid::Facebook;
    case M::AppleGameCenter: return Core::Snid::AppleGameCenter;
    case M::GooglePlayGames: return Core::Snid::GoogleGames;
    case M::SignInWithApple: return Core::Snid::SignInWithApple;
    case M::SignInWithGoogle: return Core::Snid::SignInWithGoogle;
    case M::Line: return Core::Snid::Line;
    case M::Steam: return Core::Snid::Steam;
    default: return Core::Snid::CorvaneLogin;
    }
}

std::optional<InstallCredentials> InstallCredentials::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    InstallCredentials credentials;
    for (const auto& [key, member] : *object) {
        if (key == "id")
            credentials.Identifier = ReadIdentifier(member);
        else if (key == "secret" && member.AsString())
            credentials.Secret = *member.AsString();
    }
    return credentials;
}

std::optional<InstallCredentials> InstallCredentials::Parse(const std::string& text)
{
    return ParseText<InstallCredentials>(text);
}

VariantMap InstallCredentials::ToJson() const
{
    return {{"id", Identifier ? Variant(std::to_string(*Identifier)) : Variant(nullptr)},
            {"secret", Secret ? Variant(*Secret) : Variant(nullptr)}};
}

std::optional<GameAccount> GameAccount::Parse(const Variant& value)
{
    const VariantMap* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    GameAccount account;
    for (const auto& [key, member] : *object) {
        if (key == "app_id" && member.AsInteger()) {
            account.AppId = static_cast<std::int32_t>(*member.AsInteger());
        } else if (key == "player_id") {
            if (const auto id = ReadIdentifier(member))
                account.PlayerId = Pid(*id);
        } else if (key == "active" && member.AsBool()) {
            account.Active = *member.AsBool();
        } else if (key == "created" && member.AsBool()) {
            account.Created = *member.AsBool();
        } else if (key == "type" && !member.IsNull()) {
            // Any type but "SINGLE" or "MULTI", a number included, fails the read of the whole answer.
            const std::string* text = member.AsString();
            account.Type = AccountTypeConverter::FromString(text ? std::string_view(*text) : std::string_view());
        } else if (key == "logins" && member.AsList()) {
            for (const Variant& entry : *member.AsList()) {
                const VariantMap* login = entry.AsDictionary();
                const Variant* network = login ? login->Find("sn_id") : nullptr;
                const Variant* vyid = login ? login->Find("vyid") : nullptr;
                const auto id = vyid ? ReadIdentifier(*vyid) : std::nullopt;
                if (!network || !network->AsInteger() || !id)
                    continue;
                const auto snid = Core::Snid::GetOrCreateSnid(static_cast<int>(*network->AsInteger()), "");
                if (!account.Logins.emplace(snid, Vyid(*id)).second)
                    throw Exception("A game account lists the network " + std::to_string(snid.Value()) + " twice.");
            }
        }
    }
    return account;
}

std::optional<GameAccount> GameAccount::Parse(const std::string& text)
{
    return ParseText<GameAccount>(text);
}

VariantMap GameAccount::ToJson() const
{
    Core::VariantList logins;
    for (const auto& [network, vyid] : Logins)
        logins.emplace_back(VariantMap{{"sn_id", network.Value()}, {"vyid", vyid.ToString()}});
    return {{"app_id", AppId},
            {"player_id", PlayerId ? Variant(PlayerId->ToString()) : Variant(nullptr)},
            {"active", Active},
            {"created", Created},
            {"type", AccountTypeConverter::ToString(Type)},
            {"logins", std::move(logins)}};
}

std::string GameAccount::ToString() const
{
    return Core::Json::Serialize(ToJson());
}

} // namespace Corvane::Services
