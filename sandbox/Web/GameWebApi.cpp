/*
 * Answers the requests to the game's web API and logs them. The normalised path leads a request
 * through: a scripted reply wins, otherwise the path's access rule may demand a web token, and
 * only then does the router run a handler. The constructor registers the routes, and their
 * handlers find the player by the user id that the token check puts into the request. Scripted
 * replies and refusals reach the log like the others. One mutex guards the scripts and the game
 * servers, which may change while requests are served.
 */
#include "sandbox/Web/GameWebApi.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <array>

namespace Sandbox {
namespace {

/// Who may ask for a path: the sign-in's own requests and what a browser or an uploader opens need no web token, and
/// feedback may come before sign-in.
enum class Access {
    Public,
    Optional,
    SignedIn,
};

/// A receipt parameter as the log keeps it: the store's token, receipt and signature become "*".
std::string MaskedReceiptParameter(const std::string& name, const std::string& value)
{
    static constexpr std::array<std::string_view, 4> secrets = {"purchaseToken", "receipt", "signature", "token"};
    const auto isSecret = [](std::string_view key) {
        return std::find(secrets.begin(), secrets.end(), key) != secrets.end();
    };
    // An empty value stays empty, so the log still shows that the client sent nothing there.
    if (isSecret(name))
        return value.empty() ? "" : "*";
    if (name != "json")
        return value;
    // The "json" parameter keeps its readable members: {"orderId":"7","token":"abc"} is logged
    // with "7" intact and the token as "*". Text that does not parse, or is not an object, has no
    // members to pick out and is masked whole.
    try {
        Platform::JsonValue json = Platform::JsonValue::Parse(value);
        if (!json.IsObject())
            return "*";
        for (const auto key : secrets)
            if (json.Find(key))
                json.Set(key, "*");
        return json.ToString();
    } catch (const Platform::JsonException&) {
        return "*";
    }
}

Access AccessOf(const std::string& path)
{
    static constexpr std::array<std::string_view, 9> open = {
        "pre_login",       "login",       "fpt/token/facebook",     "fpt/token/facebook-limited",
        "fpt/token/email", "fpt/refresh", "link_email/check/login", "link_email/device/emails",
        "legal/redirect"};
    if (std::find(open.begin(), open.end(), path) != open.end())
        return Access::Public;
    const auto segments = PathSegments(path);
    if (!segments.empty() && (segments[0] == "upload" || path.starts_with("receiver/v1/http/")))
        return Access::Public;
    // Matches any two-segment path that ends in "picture", such as "17/picture".
    if (segments.size() == 2 && segments[1] == "picture")
        return Access::Public;
    // Signed-in is the default, so a new route needs a token unless it is listed above. An unknown
    // path without a valid token therefore answers 401, not 404.
    return path == "feedback" ? Access::Optional : Access::SignedIn;
}

} // namespace

std::string SocialAccessToken(std::string_view key, std::string_view socialUid)
{
    return Platform::ToHex(Platform::HmacSha256(key, socialUid));
}

// The two flags read `_options`, not the parameter, which has been moved from by then. This relies
// on `_options` being declared before them in the class.
GameWebApi::GameWebApi(State& state, GameWebOptions options) :
    _state(state), _options(std::move(options)), _socialNetworkReachable(_options.SocialNetworkReachable),
    _linkingEmailOffered(_options.LinkingEmailOffered), _wheelKey(Platform::RandomBytes(32))
{
    // Routes are added only here, before the first request, because `Handle` dispatches without
    // holding the mutex.
    AddSignInRoutes();
    AddPlayerRoutes();
    AddStoreRoutes();
    AddWheelRoutes();
    AddRewardRoutes();
    AddSocialRoutes();
    AddAccountRoutes();
}

HttpReply GameWebApi::Handle(HttpRequest& request)
{
    const auto path = NormalisedPath(request.Path);
    auto reply = [&]() -> HttpReply {
        {
            // The lock ends with this block. Handlers such as the one for "user/features" take the
            // same mutex, which is not recursive, so holding it through the dispatch would
            // deadlock.
            std::lock_guard lock(_mutex);
            if (const auto script = _scripts.find(path); script != _scripts.end())
                return script->second;
        }
        const auto access = AccessOf(path);
        const auto token = request.Header("token");
        // A token sent with feedback must be valid too; only its absence is accepted.
        if (access == Access::SignedIn || (access == Access::Optional && token)) {
            const auto uid = _state.UserOfToken(token.value_or(""));
            if (!uid)
                return HttpReply::Text("The web token is missing or not valid", 401);
            request.Uid = *uid;
        }
        if (auto routed = _router.Dispatch(request))
            return *routed;
        return HttpReply::NotFound();
    }();
    // Sign-in requests carry credentials, so only their names are kept, not their values; a store receipt keeps
    // what names the order, but not its token, receipt or signature.
    const bool secret = path == "login" || path.starts_with("fpt/");
    const bool receipt = path == "purchase/mobile/callback";
    // Built once the handler has answered, so the handler worked with the real values. The raw
    // body is left out for both kinds, since the masking below reaches only the parsed parameters.
    ReceivedRequest received{request.Method, request.Path,    request.Query,
                             request.Form(), request.Headers, secret || receipt ? "" : request.Body,
                             std::nullopt,   reply.Status};
    if (receipt)
        for (auto& [name, value] : received.Form)
            value = MaskedReceiptParameter(name, value);
    if (secret)
        for (auto* parameters : {&received.Form, &received.Query})
            for (auto& [name, value] : *parameters)
                if (name != "login_type" && name != "device_type" && name != "version")
                    value = value.empty() ? "" : "*";
    received.Headers.erase(std::remove_if(received.Headers.begin(), received.Headers.end(),
                                          [](const auto& header) { return header.first == "token"; }),
                           received.Headers.end());
    _received.Add(std::move(received));
    return reply;
}

void GameWebApi::SetGameServers(std::vector<GameServerAddress> servers)
{
    std::lock_guard lock(_mutex);
    _servers = std::move(servers);
}

std::vector<GameServerAddress> GameWebApi::GameServers() const
{
    // The caller gets a copy, which it can read after the lock is gone.
    std::lock_guard lock(_mutex);
    return _servers;
}

void GameWebApi::Script(std::string path, HttpReply reply)
{
    std::lock_guard lock(_mutex);
    // Normalised as in `Handle`, or the lookup there would miss it. A second script for the same
    // path replaces the first.
    _scripts.insert_or_assign(NormalisedPath(path), std::move(reply));
}

void GameWebApi::ClearScripts()
{
    std::lock_guard lock(_mutex);
    _scripts.clear();
}

} // namespace Sandbox
