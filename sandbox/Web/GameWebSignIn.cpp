// The sign-in requests of the game's web API: the pre-login check, the web login and the long-lived token sets.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"
#include "sandbox/Web/MakerApi.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <charconv>

namespace Sandbox {
namespace {

// Codes of a refused web login. 12 and 13 are the client's own ban codes; the others are this server's.
constexpr int LoginBadCredentials = 1;
// Sent for a login_type that is neither guest, facebook nor absent; an absent kind is handled as a
// sign-in with a token set.
constexpr int LoginUnsupportedKind = 2;

// Error codes of the token-set requests, as the client knows them.
constexpr int TokenSetInvalidPrevious = 3;
constexpr int TokenSetInvalidAccessToken = 6;
constexpr int TokenSetInvalidAuthToken = 8;
constexpr int TokenSetInvalidEmailToken = 9;

// The client learns of a refusal from the body: status false, with a number it can act on and two
// texts. The strings are taken by value so that callers' temporaries can be moved into the JSON.
HttpReply LoginRefused(int code, std::string error, std::string message)
{
    return HttpReply::Json(
        JsonObject{{"status", false}, {"code", code}, {"error", std::move(error)}, {"message", std::move(message)}});
}

HttpReply TokenSetRefused(int code, std::string message)
{
    return HttpReply::Json(JsonObject{{"error", ErrorRecord(code, std::move(message))}});
}

// Answers with the id under which the client knows the account, which may differ from the
// account's own Uid: a social set is keyed by the network's id, an e-mail set by the Uid itself.
HttpReply TokenSetReply(const TokenSet& set)
{
    std::int64_t uid = set.Uid;
    // A key that doesn't start with a number, or is too large for 64 bits, leaves uid untouched,
    // so the account's own id set above is sent instead.
    std::from_chars(set.Key.data(), set.Key.data() + set.Key.size(), uid);
    return HttpReply::Json(JsonObject{{"uid", uid}, {"secret", set.Secret}, {"token", set.Token}});
}

} // namespace

// Reads a whole signed 64-bit decimal number. Absent, empty, malformed and overflowing values all
// give nullopt, so callers choose the fallback: "12" and "-5" are read, while "12a", " 12" and
// "+12" are not.
std::optional<std::int64_t> IntegerParameter(const HttpRequest& request, std::string_view name)
{
    const auto text = request.Parameter(name);
    if (!text || text->empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first foreign character without reporting an error, so the end
    // pointer must be checked too; otherwise "12a" would pass as 12.
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

// Registers handlers that keep the this pointer, so the object must stay at its address for as
// long as the router can call them.
void GameWebApi::AddSignInRoutes()
{
    _router.Add("GET", "pre_login", [this](HttpRequest& request, const RouteValues&) {
        JsonValue reply = JsonObject{{"facebook_status", _socialNetworkReachable.load()},
                                     {"client_info", JsonObject{{"ip", "127.0.0.1"}}}};
        // A client that sends no readable version counts as build 0, older than any announced
        // build. With 120 announced, build 118 is told to update and 120 is not; an AnnouncedBuild
        // of 0 turns the notice off.
        const auto build = IntegerParameter(request, "version").value_or(0);
        if (_options.AnnouncedBuild > 0 && _options.AnnouncedBuild > build)
            reply.Set("version_update", JsonObject{{"app_version", _options.AnnouncedBuild},
                                                   {"force_update", _options.ForcedUpdate},
                                                   {"store_url", _options.StoreUrl}});
        return HttpReply::Json(reply);
    });

    _router.Add("POST", "login", [this](HttpRequest& request, const RouteValues&) {
        const auto kind = request.Parameter("login_type").value_or("");
        const auto uidText = request.Parameter("uid").value_or("");
        // Stays empty until one of the branches below has proved who is signing in; everything
        // after the branches relies on it being set.
        std::optional<Account> account;
        bool isNew = false;
        if (kind == "guest") {
            const auto device = request.Parameter("device_id").value_or("");
            const auto hash = request.Parameter("hash").value_or("");
            // The client proves a device id by sending the hex MD5 of the id followed by the salt.
            // An empty id is refused first, since all clients without one would otherwise share a
            // single guest account.
            if (device.empty() || !SameSecret(Platform::ToHex(Platform::Md5(device + _options.LoginHashSalt)), hash))
                return LoginRefused(LoginBadCredentials, "invalid_hash", "The device hash does not match");
            auto signIn = _state.SignIn(AccountKind::Guest, device);
            account = signIn.Account;
            isNew = signIn.IsNew;
        } else if (kind == "facebook" || kind.empty()) {
            // A token set proves the account; a social sign-in may instead show a fresh access token.
            if (const auto set = _state.FindTokenSet(request.Parameter("fpt").value_or(""))) {
                // The uid is optional beside a token set, but one that is sent must fit it, either
                // as the set's key or as the account's own id. A mismatch leaves account empty and
                // ends in the refusal below; the access token is not tried then, because that
                // branch runs only when no set was found.
                if (uidText.empty() || uidText == set->Key || uidText == std::to_string(set->Uid))
                    account = _state.Find(set->Uid);
            } else if (kind == "facebook" && !uidText.empty()) {
                const auto accessToken = request.Parameter("access_token").value_or("");
                // The expected access token is computed again from the uid and the server's key,
                // so no list of issued tokens is needed here. It is valid for that one uid only.
                if (SameSecret(SocialAccessToken(_options.SocialTokenKey, uidText), accessToken)) {
                    auto signIn = _state.SignIn(AccountKind::Social, uidText);
                    account = signIn.Account;
                    isNew = signIn.IsNew;
                }
            }
            // Catches each failed path of this branch at once: unknown token set, uid that doesn't
            // fit, wrong access token, or no proof at all.
            if (!account)
                return LoginRefused(LoginBadCredentials, "invalid_credentials", "The sign-in token is not valid");
        } else {
            return LoginRefused(LoginUnsupportedKind, "unsupported_login_type", "This kind of sign-in is not offered");
        }

        PrepareRewardsAtSignIn(account->Uid, isNew);
        std::string makerBase;
        {
            // The lock covers only the copying of the address, so _mutex is not held during the
            // calls into _state that follow, and all links in the reply use the same base.
            std::lock_guard lock(_mutex);
            makerBase = _makerBaseUrl;
        }
        // A configured address is used as it stands; an empty option falls back to the given page
        // under the maker's base address.
        const auto site = [&](const std::string& configured, std::string_view page) {
            return configured.empty() ? makerBase + std::string(page) : configured;
        };
        // One session carries three separate secrets, each sent under its own name in the reply:
        // the game's hash, the web_token and the maker's vtoken.
        const auto session = _state.IssueSession(account->Uid);
        const bool giftTaken = _state.Happened(PersonalGiftKey(account->Uid));
        JsonArray servers;
        for (const auto& server : GameServers())
            servers.push_back(JsonObject{{"host", server.Host}, {"port", server.Port}, {"tls", server.Tls}});
        return HttpReply::Json(JsonObject{
            {"status", true},
            {"servers", std::move(servers)},
            {"hash", session.GameSecret},
            {"web_token", session.WebToken},
            {"user", JsonObject{{"uid", account->Uid}}},
            {"is_new_user", isNew},
            {"corvane", JsonObject{{"app_id", _options.MakerAppId},
                                   {"vyid", account->Uid},
                                   {"vtoken", session.MakerToken},
                                   {"cs_site_url", site(_options.SupportUrl, MakerSupportPage)},
                                   {"privacy_site_url", site(_options.PrivacyUrl, MakerPrivacySite)},
                                   {"pin_generate_url", site(_options.PinUrl, MakerPortalPage)}}},
            {"gdpr", JsonObject{{"can_auth", true},
                                {"enabled", false},
                                {"current_status", _options.PrivacyStatus},
                                {"popup_url", ""}}},
            {"rateUsActive", true},
            {"for_you_popup", JsonObject{{"is_claimed", giftTaken || _options.Offers.PersonalGift <= 0},
                                         {"min_level", 0},
                                         {"amount", _options.Offers.PersonalGift}}},
            {"external_invite_url", "http://127.0.0.1/invite/" + std::to_string(account->Uid)},
            {"show_data_request_url", false},
            {"invite_by_ref", false},
            {"external_invite_reward_chip", 1'000},
            // Only a player of the social network is asked to link an address, as a real server asks: the
            // sandbox's guests have positive ids, which the game would otherwise take for the network's players.
            {"linked_email",
             JsonObject{{"is_enabled", _linkingEmailOffered.load() && account->Kind == AccountKind::Social},
                        {"show_pop_up", false},
                        {"link_email_reward", 5'000},
                        {"email", account->Email},
                        {"is_verified", account->EmailVerified}}},
        });
    });

    // Builds the handler for both social routes, which differ only in the parameter that holds the
    // proof and in the refusal code. The inner lambda copies its captures, so it outlives this
    // function; proofName is a view, so it must refer to text that lasts as long as the route, as
    // the string literals below do.
    auto socialTokenSet = [this](std::string_view proofName, int refusal) {
        return [this, proofName, refusal](HttpRequest& request, const RouteValues&) {
            const auto uid = request.Parameter("uid").value_or("");
            const auto proof = request.Parameter(proofName).value_or("");
            if (uid.empty() || !SameSecret(SocialAccessToken(_options.SocialTokenKey, uid), proof))
                return TokenSetRefused(refusal, "The social network's token is not valid");
            const auto signIn = _state.SignIn(AccountKind::Social, uid);
            // A social account is made here, so the sign-in that follows finds it old: a newcomer's rewards are set
            // up now.
            if (signIn.IsNew)
                PrepareRewardsAtSignIn(signIn.Account.Uid, true);
            // The set is keyed by the network's uid, so TokenSetReply hands the client the id it
            // came with and the login accepts that id beside the token.
            return TokenSetReply(_state.IssueTokenSet(signIn.Account.Uid, uid));
        };
    };
    _router.Add("POST", "fpt/token/facebook", socialTokenSet("access_token", TokenSetInvalidAccessToken));
    _router.Add("POST", "fpt/token/facebook-limited", socialTokenSet("auth_token", TokenSetInvalidAuthToken));

    _router.Add("POST", "fpt/token/email", [this](HttpRequest& request, const RouteValues&) {
        const auto email = request.Parameter("email").value_or("");
        if (email.empty() || !_state.CheckEmailToken(email, request.Parameter("email_token").value_or("")))
            return TokenSetRefused(TokenSetInvalidEmailToken, "The e-mail token is not valid");
        // An address that a player linked signs in to that player's account.
        const auto linked = OwnerOfEmail(email);
        const auto account = linked ? *linked : _state.SignIn(AccountKind::Email, email).Account;
        // An e-mail address can't serve as the numeric uid of the reply, so the account's own id
        // is the key here.
        return TokenSetReply(_state.IssueTokenSet(account.Uid, std::to_string(account.Uid)));
    });

    // A refresh needs uid, token and secret together. A missing one is passed on as empty text,
    // and a refusal has its own code, distinct from those of the routes that take a fresh proof.
    _router.Add("POST", "fpt/refresh", [this](HttpRequest& request, const RouteValues&) {
        const auto renewed =
            _state.RefreshTokenSet(request.Parameter("uid").value_or(""), request.Parameter("token").value_or(""),
                                   request.Parameter("secret").value_or(""));
        if (!renewed)
            return TokenSetRefused(TokenSetInvalidPrevious, "The token set is not valid");
        return TokenSetReply(*renewed);
    });
}

} // namespace Sandbox
