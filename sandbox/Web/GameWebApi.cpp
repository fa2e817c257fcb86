#include "sandbox/Web/GameWebApi.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <array>

namespace Sandbox {
namespace {

/// The sign-in's own requests, which come before there is a web token.
constexpr std::array<std::string_view, 6> PublicPaths = {
    "pre_login", "login", "fpt/token/facebook", "fpt/token/facebook-limited", "fpt/token/email", "fpt/refresh"};

} // namespace

std::string SocialAccessToken(std::string_view key, std::string_view socialUid)
{
    return Platform::ToHex(Platform::HmacSha256(key, socialUid));
}

GameWebApi::GameWebApi(State& state, GameWebOptions options) :
    _state(state), _options(std::move(options)), _wheelKey(Platform::RandomBytes(32))
{
    AddSignInRoutes();
    AddPlayerRoutes();
    AddStoreRoutes();
    AddWheelRoutes();
    AddRewardRoutes();
    AddSocialRoutes();
}

HttpReply GameWebApi::Handle(HttpRequest& request)
{
    const auto path = NormalisedPath(request.Path);
    auto reply = [&]() -> HttpReply {
        {
            std::lock_guard lock(_mutex);
            if (const auto script = _scripts.find(path); script != _scripts.end())
                return script->second;
        }
        const bool isPublic = std::find(PublicPaths.begin(), PublicPaths.end(), path) != PublicPaths.end();
        if (!isPublic) {
            const auto uid = _state.UserOfToken(request.Header("token").value_or(""));
            if (!uid)
                return HttpReply::Text("The web token is missing or not valid", 401);
            request.Uid = *uid;
        }
        if (auto routed = _router.Dispatch(request))
            return *routed;
        return HttpReply::NotFound();
    }();
    // Sign-in requests carry credentials, so only their names are kept, not their values.
    const bool secret = path == "login" || path.starts_with("fpt/");
    ReceivedRequest received{request.Method, request.Path,    request.Query,
                             request.Form(), request.Headers, secret ? "" : request.Body,
                             std::nullopt,   reply.Status};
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
    std::lock_guard lock(_mutex);
    return _servers;
}

void GameWebApi::Script(std::string path, HttpReply reply)
{
    std::lock_guard lock(_mutex);
    _scripts.insert_or_assign(NormalisedPath(path), std::move(reply));
}

void GameWebApi::ClearScripts()
{
    std::lock_guard lock(_mutex);
    _scripts.clear();
}

} // namespace Sandbox
