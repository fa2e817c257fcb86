// The identity service of the maker's API: accounts, logins and tokens.
#include "sandbox/Web/MakerIdentity.h"

#include "sandbox/Web/GameWebJson.h"
#include "sandbox/Web/MakerApi.h"

#include <cctype>
#include <ctime>

namespace Sandbox {
namespace {

constexpr std::int64_t FirstPlayer = 80'000'000'000;
constexpr std::int64_t FirstInstall = 5'000'000;

HttpReply Succeeded(JsonValue data)
{
    return HttpReply::Json(
        JsonObject{{"success", true}, {"http_code", 200}, {"status_code", 0}, {"data", std::move(data)}});
}

/// The service's refusal, with the number of its category as the code.
HttpReply Refused(int code, std::string category, std::string message, std::string detail = {})
{
    JsonObject error{{"code", code}, {"category", std::move(category)}, {"message", std::move(message)}};
    if (!detail.empty())
        error.emplace_back("detail", std::move(detail));
    return HttpReply::Json(
        JsonObject{{"success", false}, {"http_code", 400}, {"status_code", 1}, {"error_data", std::move(error)}});
}

std::string TextOf(const JsonValue* value, std::string_view member)
{
    const JsonValue* found = value && value->IsObject() ? value->Find(member) : nullptr;
    return found && found->IsString() ? found->AsString() : std::string();
}

/// The sign-in network under which the service lists a login of this kind.
int NetworkOf(const std::string& type)
{
    if (type == "FB")
        return 1;
    if (type == "STEAM")
        return 37;
    if (type == "AGC")
        return 36;
    if (type == "GPG")
        return 39;
    return 40;
}

/// The logins that belong to a maker user account rather than to the game account alone.
bool IsUserLevel(const std::string& type)
{
    for (std::string_view kind : {"SSO", "EMAIL_UNVERIFIED", "EMAIL_AUTHCODE", "EMAIL_PASSWORD", "FB", "SIWA", "GOOGLE",
                                  "WEB_SESSION", "LINKING_SESSION", "EMAIL_TOKEN"})
        if (kind == type)
            return true;
    return false;
}

bool IsEmail(const std::string& type)
{
    return type == "EMAIL_UNVERIFIED" || type == "EMAIL_AUTHCODE" || type == "EMAIL_PASSWORD" || type == "EMAIL_TOKEN";
}

} // namespace

MakerIdentity::MakerIdentity(State& state, std::int64_t appId) : _state(state), _appId(appId)
{
    AddRoutes();
}

std::int64_t MakerIdentity::Now() const
{
    return static_cast<std::int64_t>(std::time(nullptr)) + _clockOffset;
}

void MakerIdentity::AdvanceSeconds(std::int64_t seconds)
{
    std::lock_guard lock(_mutex);
    _clockOffset += seconds;
}

void MakerIdentity::RefuseNext(std::string operation, IdentityRefusal refusal)
{
    std::lock_guard lock(_mutex);
    _refusals[std::move(operation)].push_back(std::move(refusal));
}

std::optional<MakerIdentity::TokenCheck> MakerIdentity::CheckToken(std::string_view token) const
{
    std::lock_guard lock(_mutex);
    const auto found = _tokens.find(token);
    if (found == _tokens.end())
        return std::nullopt;
    const TokenState state = found->second.Invalidated          ? TokenState::Invalidated
                             : found->second.ExpiresAt <= Now() ? TokenState::Expired
                                                                : TokenState::Good;
    return TokenCheck{found->second.Player, state};
}

void MakerIdentity::RequireEmailVerification(bool required)
{
    std::lock_guard lock(_mutex);
    _requireEmailVerification = required;
}

std::optional<std::string> MakerIdentity::LastEmailCode(const std::string& email) const
{
    std::lock_guard lock(_mutex);
    const auto found = _emailCodes.find(email);
    return found == _emailCodes.end() ? std::nullopt : std::optional(found->second);
}

std::optional<HttpReply> MakerIdentity::Handle(HttpRequest& request)
{
    {
        std::lock_guard lock(_mutex);
        const std::string path = NormalisedPath(request.Path);
        if (!_requireEmailVerification &&
            (path.ends_with("email_auth/initialize") || path.ends_with("auth_code/request")))
            return std::nullopt;
    }
    return _router.Dispatch(request);
}

std::optional<HttpReply> MakerIdentity::Scripted(std::string_view operation, const JsonValue& body)
{
    const auto found = _refusals.find(operation);
    if (found == _refusals.end() || found->second.empty())
        return std::nullopt;
    // A challenge stays until it is answered right; any other refusal is used up at once.
    const JsonValue* answer = body.IsObject() ? body.Find("security_challenge_login") : nullptr;
    if (const IdentityRefusal& front = found->second.front();
        !front.PassedBy.empty() || !front.PassedByEmailTokenOf.empty()) {
        const bool passed = front.PassedBy.empty()
                                ? TextOf(answer, "type") == "EMAIL_TOKEN" &&
                                      TextOf(answer, "id") == front.PassedByEmailTokenOf &&
                                      _state.CheckEmailToken(front.PassedByEmailTokenOf, TextOf(answer, "secret"))
                                : SameSecret(front.PassedBy, TextOf(answer, "secret")) ||
                                      SameSecret(front.PassedBy, TextOf(&body, "captcha_token"));
        const IdentityRefusal challenge = front;
        if (passed) {
            found->second.pop_front();
            return std::nullopt;
        }
        return Refused(challenge.Code, challenge.Category, challenge.Message, challenge.Detail);
    }
    IdentityRefusal refusal = std::move(found->second.front());
    found->second.pop_front();
    if (refusal.GatewayStatus != 0)
        return GatewayRefusal(refusal.GatewayStatus, refusal.Category, refusal.Message);
    return Refused(refusal.Code, refusal.Category, refusal.Message, refusal.Detail);
}

MakerIdentity::Player& MakerIdentity::NewPlayer()
{
    const std::int64_t id = FirstPlayer + static_cast<std::int64_t>(_players.size()) + 1;
    Player& player = _players[id];
    player.Id = id;
    return player;
}

std::string MakerIdentity::NewInstall(std::int64_t player)
{
    const std::string id = std::to_string(FirstInstall + ++_installCount);
    _installs[id] = Install{"install-" + std::to_string(_state.NextRandom()), player};
    return id;
}

MakerIdentity::Player* MakerIdentity::OwnerOf(const std::string& type, const std::string& identifier)
{
    if (type == "SSO")
        return nullptr;
    for (auto& [id, player] : _players)
        for (const Login& login : player.Logins)
            if (login.Type == type && login.Identifier == identifier)
                return &player;
    return nullptr;
}

MakerIdentity::Player* MakerIdentity::OwnerOfAddress(const std::string& email)
{
    // Addresses are told apart without regard to case, as mail servers do.
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (auto& [id, player] : _players)
        for (const Login& login : player.Logins)
            if (IsEmail(login.Type) && lower(login.Identifier) == lower(email))
                return &player;
    return nullptr;
}

bool MakerIdentity::SecretMatches(const Login& stored, const std::string& secret) const
{
    if (stored.Type == "EMAIL_TOKEN")
        return _state.CheckEmailToken(stored.Identifier, secret);
    return !secret.empty() && SameSecret(stored.Secret, secret);
}

bool MakerIdentity::HoldsOtherSecret(const Player& owner, const Login& login) const
{
    for (const Login& stored : owner.Logins)
        if (stored.Type == login.Type && stored.Identifier == login.Identifier && !SecretMatches(stored, login.Secret))
            return true;
    return false;
}

std::optional<std::int64_t> MakerIdentity::InstallPlayer(const JsonValue& body) const
{
    const JsonValue* install = body.IsObject() ? body.Find("install_credentials") : nullptr;
    const auto found = _installs.find(TextOf(install, "id"));
    if (found == _installs.end() || !SameSecret(found->second.Secret, TextOf(install, "secret")))
        return std::nullopt;
    return found->second.Player;
}

JsonValue MakerIdentity::AccountJson(const Player& player, const std::string& installId, bool created, bool withInstall)
{
    JsonArray logins;
    JsonArray contexts{"INSTALL_CREDENTIALS"};
    std::optional<std::string> email;
    bool verified = false;
    for (const Login& login : player.Logins) {
        logins.push_back(JsonObject{{"sn_id", NetworkOf(login.Type)}, {"vyid", std::to_string(player.Id)}});
        contexts.push_back(login.Type);
        if (IsEmail(login.Type)) {
            email = login.Identifier;
            verified = player.EmailVerified || login.Type != "EMAIL_UNVERIFIED";
        }
    }
    const std::string token = "vyis-" + std::to_string(_state.NextRandom());
    const std::int64_t now = Now();
    _tokens[token] = Token{player.Id, now + TokenLifetime.WholeSeconds(), false};
    JsonObject account;
    if (withInstall)
        account.emplace_back("install_credentials",
                             JsonObject{{"id", installId}, {"secret", _installs.at(installId).Secret}});
    account.emplace_back("game_account", JsonObject{{"app_id", _appId},
                                                    {"player_id", std::to_string(player.Id)},
                                                    {"active", true},
                                                    {"created", created},
                                                    {"type", "SINGLE"},
                                                    {"logins", std::move(logins)}});
    account.emplace_back("vyis_token", JsonObject{{"token", token},
                                                  {"issued_at", std::to_string(now)},
                                                  {"expires_at", std::to_string(now + TokenLifetime.WholeSeconds())},
                                                  {"auth_context", std::move(contexts)}});
    if (player.HasUserAccount) {
        JsonObject user{{"id", std::to_string(player.Id)}, {"created", created}, {"name", JsonValue()}};
        if (email)
            user.emplace_back(
                "email",
                JsonObject{{"id", *email}, {"verified", verified}, {"marketing_opt_in", false}, {"attributed", true}});
        account.emplace_back("user_account", std::move(user));
        const std::string sso = "sso-" + std::to_string(_state.NextRandom());
        _ssoTokens[sso] = player.Id;
        account.emplace_back(
            "sso_token",
            JsonObject{{"token", sso}, {"issued_at", std::to_string(now)}, {"auth_context", JsonArray{"SSO"}}});
    }
    return account;
}

void MakerIdentity::AddRoutes()
{
    const std::string base = "vyis/v2/app/{app}/";
    // Each route: the app checked, the script's refusal first, then the handler under the lock.
    const auto add = [this, base](std::string method, std::string operation, auto handler) {
        _router.Add(std::move(method), base + operation,
                    [this, operation, handler](HttpRequest& request, const RouteValues& values) -> HttpReply {
                        JsonValue body;
                        try {
                            body = request.Body.empty() ? JsonValue() : JsonValue::Parse(request.Body);
                        } catch (const Platform::JsonException&) {
                            return GatewayRefusal(400, "pbr.request.malformed", "The body is not JSON");
                        }
                        std::lock_guard lock(_mutex);
                        if (values["app"] != std::to_string(_appId))
                            return Refused(2, "vyis.request.invalidAppId", "Not this app");
                        if (auto refusal = Scripted(operation, body))
                            return *refusal;
                        return handler(request, body, values);
                    });
    };
    const auto loginOf = [](const JsonValue& body) {
        const JsonValue* login = body.IsObject() ? body.Find("login") : nullptr;
        return Login{TextOf(login, "type"), TextOf(login, "id"), TextOf(login, "secret")};
    };

    add("POST", "account/create", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        if (!login.Type.empty() && OwnerOf(login.Type, login.Identifier))
            return Refused(20, "vyis.account.exists", "The login has an account already");
        Player& player = NewPlayer();
        if (!login.Type.empty()) {
            player.Logins.push_back(login);
            player.HasUserAccount = IsUserLevel(login.Type);
        }
        return Succeeded(AccountJson(player, NewInstall(player.Id), true, true));
    });
    add("POST", "account/recover", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        // The shared sign-in brings back the account whose token it is.
        if (login.Type == "SSO") {
            const auto found = _ssoTokens.find(login.Secret);
            if (found == _ssoTokens.end())
                return Refused(35, "vyis.sso.invalid", "The shared sign-in token is not valid");
            return Succeeded(AccountJson(_players.at(found->second), NewInstall(found->second), false, true));
        }
        Player* owner = OwnerOf(login.Type, login.Identifier);
        // An e-mail token proves its address, whichever kind of e-mail login the owner attached it as.
        if (!owner && login.Type == "EMAIL_TOKEN" && _state.CheckEmailToken(login.Identifier, login.Secret)) {
            owner = OwnerOfAddress(login.Identifier);
            if (owner)
                owner->EmailVerified = true;
        }
        if (!owner)
            return Refused(7, "vyis.account.accountNotFound", "No account has this login");
        if (HoldsOtherSecret(*owner, login))
            return Refused(5, "vyis.auth.invalidExtToken", "The login's secret is not valid");
        return Succeeded(AccountJson(*owner, NewInstall(owner->Id), false, true));
    });
    const auto known = [this](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const auto player = InstallPlayer(body);
        if (!player)
            return Refused(24, "vyis.auth.invalidAccountCredentials", "The install credentials are not valid");
        // A refresh that brings the code mailed to the account's address proves that address.
        const JsonValue* proof = body.Find("security_challenge_login");
        if (TextOf(proof, "type") == "EMAIL_TOKEN") {
            if (!_state.CheckEmailToken(TextOf(proof, "id"), TextOf(proof, "secret")))
                return Refused(58, "vyis.emailAuth.tokenExpired", "The e-mail token is not valid");
            _players.at(*player).EmailVerified = true;
        }
        if (TextOf(proof, "type") == "EMAIL_AUTHCODE") {
            const auto code = _emailCodes.find(TextOf(proof, "id"));
            if (code == _emailCodes.end() || !SameSecret(code->second, TextOf(proof, "secret")))
                return Refused(19, "vyis.auth.codeInvalid", "The code is not valid");
            _players.at(*player).EmailVerified = true;
        }
        const JsonValue* install = body.Find("install_credentials");
        return Succeeded(AccountJson(_players.at(*player), TextOf(install, "id"), false, true));
    };
    add("POST", "token/refresh/v2", known);
    add("POST", "account/recover_with_credentials", known);
    add("POST", "email_auth/initialize", [this](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const std::string email = TextOf(&body, "email");
        const auto at = email.find('@');
        if (at == std::string::npos || at == 0 || at + 1 == email.size())
            return Refused(18, "vyis.emailAuth.invalidEmailAddress", "The address is not valid");
        _emailCodes[email] = _state.IssueEmailCode(email);
        return Succeeded(JsonObject{{"verification_required", true}, {"method", "code"}});
    });
    // A legacy account moves in under its own session: the same legacy user always gets the same player.
    add("POST", "migrate", [this](HttpRequest& request, const JsonValue& body, const RouteValues&) {
        if (request.Uid == 0)
            return GatewayRefusal(403, "pbr.auth.malformedauth", "The migration carries no session");
        const JsonValue* login = body.IsObject() ? body.Find("auth_login") : nullptr;
        const bool created = !_migrated.contains(request.Uid);
        Player& player = created ? NewPlayer() : _players.at(_migrated.at(request.Uid));
        _migrated[request.Uid] = player.Id;
        if (created && !TextOf(login, "type").empty())
            player.Logins.push_back(Login{TextOf(login, "type"), TextOf(login, "id"), TextOf(login, "secret")});
        return Succeeded(AccountJson(player, NewInstall(player.Id), created, true));
    });
    // A legacy login moved in earlier brings its account back on another device, under a new install.
    add("POST", "recoverAndMigrate", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        Player* owner = OwnerOf(login.Type, login.Identifier);
        if (!owner)
            return Refused(7, "vyis.account.accountNotFound", "No account has this login");
        if (HoldsOtherSecret(*owner, login))
            return Refused(5, "vyis.auth.invalidExtToken", "The login's secret is not valid");
        return Succeeded(AccountJson(*owner, NewInstall(owner->Id), false, true));
    });
    add("POST", "rollback", [this](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const JsonValue* sent = body.IsObject() ? body.Find("token") : nullptr;
        const auto token = _tokens.find(TextOf(sent, "token"));
        if (token == _tokens.end())
            return Refused(36, "vyis.token.invalid", "The token is not valid");
        for (const auto& [legacy, player] : _migrated)
            if (player == token->second.Player)
                return Succeeded(JsonObject{{"vyid", legacy},
                                            {"token", "legacy-" + std::to_string(_state.NextRandom())},
                                            {"userId", std::to_string(legacy)}});
        return Refused(48, "vyis.rollback.failed", "The account was never migrated");
    });
    _router.Add("POST", "vyis/v3/app/{app}/auth_code/request", [this](HttpRequest& request, const RouteValues& values) {
        JsonValue body;
        try {
            body = JsonValue::Parse(request.Body);
        } catch (const Platform::JsonException&) {
            return GatewayRefusal(400, "pbr.request.malformed", "The body is not JSON");
        }
        std::lock_guard lock(_mutex);
        if (values["app"] != std::to_string(_appId))
            return Refused(2, "vyis.request.invalidAppId", "Not this app");
        if (auto refusal = Scripted("auth_code/request", body))
            return *refusal;
        const std::string email = TextOf(body.IsObject() ? body.Find("login") : nullptr, "id");
        if (email.find('@') == std::string::npos)
            return Refused(18, "vyis.emailAuth.invalidEmailAddress", "The address is not valid");
        _emailCodes[email] = _state.IssueEmailCode(email);
        return Succeeded(JsonObject{{"method", "code"}});
    });
    // A change of address is confirmed by the code mailed to the new address; an unproved address cannot move.
    add("PUT", "user_account/email/update",
        [this, loginOf](HttpRequest& request, const JsonValue& body, const RouteValues&) {
            const auto player = InstallPlayer(body);
            if (request.Uid == 0 || !player || *player != request.Uid)
                return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session of this install");
            const Player& self = _players.at(*player);
            for (const Login& login : self.Logins)
                if (login.Type == "EMAIL_UNVERIFIED" && !self.EmailVerified)
                    return Refused(28, "vyis.auth.accessDenied", "The current address is not verified");
            const std::string address = loginOf(body).Identifier;
            if (address.find('@') == std::string::npos)
                return Refused(18, "vyis.emailAuth.invalidEmailAddress", "The address is not valid");
            _emailCodes[address] = _state.IssueEmailCode(address);
            return Succeeded(JsonObject{});
        });
    add("POST", "user_account/email/confirm_update",
        [this, loginOf](HttpRequest& request, const JsonValue& body, const RouteValues&) {
            const auto player = InstallPlayer(body);
            if (request.Uid == 0 || !player || *player != request.Uid)
                return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session of this install");
            const Login login = loginOf(body);
            const auto code = _emailCodes.find(login.Identifier);
            if (code == _emailCodes.end() || !SameSecret(code->second, login.Secret))
                return Refused(19, "vyis.auth.codeInvalid", "The code is not valid");
            Player& self = _players.at(*player);
            std::erase_if(self.Logins, [](const Login& old) { return IsEmail(old.Type); });
            self.Logins.push_back(Login{"EMAIL_TOKEN", login.Identifier, ""});
            self.EmailVerified = true;
            self.HasUserAccount = true;
            return Succeeded(AccountJson(self, "", false, false));
        });
    add("POST", "user_account/email/attribute",
        [this](HttpRequest& request, const JsonValue& body, const RouteValues&) {
            const auto found = _players.find(request.Uid);
            if (found == _players.end())
                return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session");
            if (!OwnerOfAddress(TextOf(&body, "email")) || OwnerOfAddress(TextOf(&body, "email")) != &found->second)
                return Refused(41, "vyis.userAccount.emailNotFound", "The address is not this account's");
            JsonValue account = AccountJson(found->second, "", false, false);
            JsonObject info{{"game_account", *account.Find("game_account")}};
            if (const JsonValue* user = account.Find("user_account"))
                info.emplace_back("user_account", *user);
            return Succeeded(std::move(info));
        });
    add("PUT", "account/info", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        Player* owner = OwnerOf(login.Type, login.Identifier);
        if (login.Type == "EMAIL_AUTHCODE") {
            const auto code = _emailCodes.find(login.Identifier);
            if (code == _emailCodes.end() || !SameSecret(code->second, login.Secret))
                return Refused(19, "vyis.auth.codeInvalid", "The code is not valid");
            owner = OwnerOfAddress(login.Identifier);
        }
        if (login.Type == "INSTALL_CREDENTIALS")
            if (const auto install = _installs.find(login.Identifier);
                install != _installs.end() && SameSecret(install->second.Secret, login.Secret))
                owner = &_players.at(install->second.Player);
        if (!owner)
            return Refused(7, "vyis.account.accountNotFound", "No account has this login");
        JsonValue account = AccountJson(*owner, "", false, false);
        JsonObject info{{"game_account", *account.Find("game_account")}};
        if (const JsonValue* user = account.Find("user_account"))
            info.emplace_back("user_account", *user);
        return Succeeded(std::move(info));
    });
    add("PUT", "account/game_account/exists", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        const bool exists =
            login.Type == "SSO" ? _ssoTokens.contains(login.Secret) : OwnerOf(login.Type, login.Identifier) != nullptr;
        return Succeeded(JsonObject{{"game_account_exists", exists}});
    });
    add("PUT", "user_account/exists", [this, loginOf](HttpRequest&, const JsonValue& body, const RouteValues&) {
        const Login login = loginOf(body);
        const Player* owner = OwnerOf(login.Type, login.Identifier);
        return Succeeded(JsonObject{{"user_account_exists", owner && owner->HasUserAccount}});
    });
    add("PUT", "account/attach", [this, loginOf](HttpRequest& request, const JsonValue& body, const RouteValues&) {
        const auto player = InstallPlayer(body);
        if (request.Uid == 0 || !player || *player != request.Uid)
            return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session of this install");
        const Login login = loginOf(body);
        if (login.Type == "SSO") {
            const auto found = _ssoTokens.find(login.Secret);
            if (found == _ssoTokens.end())
                return Refused(35, "vyis.sso.invalid", "The shared sign-in token is not valid");
            if (found->second != *player)
                return Refused(9, "vyis.account.extLoginAttachedToDifferentAccount",
                               "The login belongs to another account",
                               R"({"game_account_id":")" + std::to_string(found->second) + R"("})");
            return Succeeded(AccountJson(_players.at(*player), "", false, false));
        }
        if (const Player* owner = OwnerOf(login.Type, login.Identifier); owner && owner->Id != *player)
            return Refused(9, "vyis.account.extLoginAttachedToDifferentAccount", "The login belongs to another account",
                           R"({"game_account_id":")" + std::to_string(owner->Id) + R"("})");
        Player& self = _players.at(*player);
        for (const Login& stored : self.Logins)
            if (stored.Type == login.Type)
                return Refused(10, "vyis.account.sameProviderExtLoginAlreadyAttached",
                               "A login of this kind is attached already");
        self.Logins.push_back(login);
        self.HasUserAccount = self.HasUserAccount || IsUserLevel(login.Type);
        return Succeeded(AccountJson(self, "", false, false));
    });
    add("POST", "account/{player}/detachLogin",
        [this](HttpRequest& request, const JsonValue& body, const RouteValues& values) {
            const auto player = InstallPlayer(body);
            if (request.Uid == 0 || !player || *player != request.Uid || values["player"] != std::to_string(*player))
                return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session of this account");
            Player& self = _players.at(*player);
            const std::string type = TextOf(&body, "login_type");
            if (std::erase_if(self.Logins, [&](const Login& login) { return login.Type == type; }) == 0)
                return Refused(42, "vyis.userAccount.noOtherAuthAttached", "No login of this kind is attached");
            return Succeeded(AccountJson(self, "", false, false));
        });
    add("POST", "account/invalidate", [this](HttpRequest& request, const JsonValue& body, const RouteValues&) {
        const auto player = InstallPlayer(body);
        if (request.Uid == 0 || !player || *player != request.Uid)
            return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session of this install");
        for (auto& [text, token] : _tokens)
            if (token.Player == *player)
                token.Invalidated = true;
        return Succeeded(AccountJson(_players.at(*player), "", false, false));
    });
}

} // namespace Sandbox
