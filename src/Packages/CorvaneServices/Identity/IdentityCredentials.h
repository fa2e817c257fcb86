#pragma once

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Runtime/Enum.h"

#include <map>
#include <optional>
#include <string>

namespace Corvane::Services {

/// The kind of a login.
enum class AuthenticationMethod {
    CorvaneSso = 0,
    CorvaneEmailUnverified = 1,
    CorvaneEmailAuthCode = 2,
    CorvaneEmailPassword = 3,
    CorvanePhone = 4,
    Facebook = 5,
    AppleGameCenter = 6,
    GooglePlayGames = 7,
    LegacyAnon = 8,
    SignInWithApple = 9,
    SignInWithGoogle = 10,
    Line = 11,
    WebSession = 12,
    LinkingSession = 13,
    Steam = 14,
    EmailToken = 15,
    SNUID = 16,
    InstallCredentials = 17
};
QUADREL_ENUM(AuthenticationMethod, CorvaneSso, CorvaneEmailUnverified, CorvaneEmailAuthCode, CorvaneEmailPassword,
             CorvanePhone, Facebook, AppleGameCenter, GooglePlayGames, LegacyAnon, SignInWithApple, SignInWithGoogle,
             Line, WebSession, LinkingSession, Steam, EmailToken, SNUID, InstallCredentials)

/// The login's wire name ("SSO", "FB", ...); empty for a value that names no member. "ANON" is written but never
/// read back: `ReadAuthenticationMethod` does not know it.
std::string ToServiceString(AuthenticationMethod method);
std::optional<AuthenticationMethod> ReadAuthenticationMethod(std::string_view wireName);
/// The social network under which the service keeps a login.
Core::Snid ToSnid(AuthenticationMethod method);

/// The credentials of one install, which sign it in without a login of the player's.
struct InstallCredentials
{
    std::optional<std::int64_t> Identifier;
    std::optional<std::string> Secret;

    static std::optional<InstallCredentials> Parse(const Core::Variant& value);
    static std::optional<InstallCredentials> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    bool operator==(const InstallCredentials&) const = default;
};

/// One game account of the app, with the network logins attached to it. Reading throws for a "type" other than
/// "SINGLE" or "MULTI" and for a network that occurs twice in "logins".
struct GameAccount
{
    std::int32_t AppId = 0;
    std::optional<Pid> PlayerId;
    bool Active = false;
    bool Created = false;
    AccountType Type = AccountType::SingleType;
    std::map<Core::Snid, Vyid> Logins;

    static std::optional<GameAccount> Parse(const Core::Variant& value);
    static std::optional<GameAccount> Parse(const std::string& text);
    Core::VariantMap ToJson() const;
    std::string ToString() const;
    bool operator==(const GameAccount&) const = default;
};

} // namespace Corvane::Services
