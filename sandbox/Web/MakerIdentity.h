#pragma once

#include "sandbox/State/State.h"
#include "sandbox/Web/HttpExchange.h"
#include "sandbox/Web/Router.h"

#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Sandbox {

/// A refusal that the test scripts for the next call of one identity operation ("account/create",
/// "token/refresh/v2", ...): the service's own error in its envelope, or the gateway's (a status with the category
/// header, "pbr.timeout" for a time-out).
struct IdentityRefusal
{
    std::string Category;
    std::string Message = "Refused by the script";
    /// JSON text, as the service puts it under "detail".
    std::string Detail;
    /// Non-zero for a refusal of the gateway.
    int GatewayStatus = 0;
    int Code = 0;
    /// For a security challenge: the answer ("security_challenge_login" secret, or the "captcha_token" of an e-mail
    /// sign-in's start) that passes it. The challenge refuses every call until one brings it; that call is let
    /// through.
    std::string PassedBy;
    /// For a security challenge that offers the e-mail method: the address whose e-mail token (proved by the code
    /// mailed to it) passes the challenge.
    std::string PassedByEmailTokenOf;
};

/// The maker's identity service: installs with their credentials, game accounts with the logins attached to them,
/// user accounts for the logins that have one, and tokens that expire after two hours or when they are invalidated.
/// A login's secret is checked as the service checks it: an e-mail token against the mailbox of the e-mail codes,
/// any other login against the secret it was attached with.
class MakerIdentity
{
public:
    static constexpr Runtime::TimeSpan TokenLifetime = Runtime::TimeSpan::FromHours(2);

    MakerIdentity(State& state, std::int64_t appId);

    /// The answer of an identity route; nothing for a path that is not one of its routes.
    std::optional<HttpReply> Handle(HttpRequest& request);
    /// Whether the maker token is one of this service's: its player, and whether it is still good.
    enum class TokenState { Good, Expired, Invalidated };
    struct TokenCheck
    {
        std::int64_t Player = 0;
        TokenState State = TokenState::Good;
    };
    std::optional<TokenCheck> CheckToken(std::string_view token) const;

    /// Refuses the next call of the operation once; refusals of one operation are used in order.
    void RefuseNext(std::string operation, IdentityRefusal refusal);
    /// Moves the service's clock on, so that tokens expire.
    void AdvanceSeconds(std::int64_t seconds);
    /// While on, an e-mail sign-in must be proved by the code mailed to the address, and a requested account code is
    /// mailed too; off, those two operations of the maker's API answer as before.
    void RequireEmailVerification(bool required);
    /// The last code mailed to the address, as the player would read it.
    std::optional<std::string> LastEmailCode(const std::string& email) const;

private:
    struct Login
    {
        std::string Type;
        std::string Identifier;
        std::string Secret;
    };
    struct Player
    {
        std::int64_t Id = 0;
        std::vector<Login> Logins;
        bool HasUserAccount = false;
        /// An address attached unverified becomes verified by a code the player proves.
        bool EmailVerified = false;
    };
    struct Token
    {
        std::int64_t Player = 0;
        std::int64_t ExpiresAt = 0;
        bool Invalidated = false;
    };
    struct Install
    {
        std::string Secret;
        std::int64_t Player = 0;
    };

    void AddRoutes();
    std::int64_t Now() const;
    std::optional<HttpReply> Scripted(std::string_view operation, const Platform::JsonValue& body);
    Platform::JsonValue AccountJson(const Player& player, const std::string& installId, bool created, bool withInstall);
    Player& NewPlayer();
    /// The player that owns a login of this kind and identifier, or null.
    Player* OwnerOf(const std::string& type, const std::string& identifier);
    /// The player with an e-mail login of the address, or null.
    Player* OwnerOfAddress(const std::string& email);
    bool SecretMatches(const Login& stored, const std::string& secret) const;
    /// Whether the owner holds this login under another secret than the one it came with.
    bool HoldsOtherSecret(const Player& owner, const Login& login) const;
    std::optional<std::int64_t> InstallPlayer(const Platform::JsonValue& body) const;
    std::string NewInstall(std::int64_t player);

    State& _state;
    std::int64_t _appId;
    Router _router;
    mutable std::mutex _mutex;
    std::map<std::int64_t, Player> _players;
    std::map<std::string, Install, std::less<>> _installs;
    std::map<std::string, Token, std::less<>> _tokens;
    /// The shared sign-in tokens handed out, with the player they sign in.
    std::map<std::string, std::int64_t, std::less<>> _ssoTokens;
    std::map<std::string, std::deque<IdentityRefusal>, std::less<>> _refusals;
    std::map<std::string, std::string, std::less<>> _emailCodes;
    /// The legacy accounts moved into the service: legacy user id to player.
    std::map<std::int64_t, std::int64_t> _migrated;
    bool _requireEmailVerification = false;
    std::int64_t _clockOffset = 0;
    std::int64_t _installCount = 0;
};

} // namespace Sandbox
