#include "sandbox/Web/MakerApi.h"

#include "Platform/Crypto/Encoding.h"
#include "sandbox/Web/GameWebJson.h"

#include <charconv>

namespace Sandbox {
namespace {

/// Unzipped bodies beyond this are refused; a batch of the client is far smaller.
constexpr std::size_t MaxUnzippedBytes = 16 << 20;

} // namespace

HttpReply GatewayRefusal(int status, std::string category, std::string message)
{
    auto reply = HttpReply::Json(JsonObject{{"success", false},
                                            {"http_code", status},
                                            {"status_code", -1},
                                            {"error_data", JsonObject{{"category", category}, {"message", message}}}},
                                 status);
    reply.Headers = {{"ERROR-CATEGORY", std::move(category)}, {"ERROR-MESSAGE", std::move(message)}};
    return reply;
}

namespace {

/// Paths whose callers may come without a user's sign-in: the remote log, tracking, experiments, the e-mail codes of a
/// sign-in by e-mail, the ad engine's configuration and the allow list of traced players.
bool IsAdEngine(std::string_view path)
{
    return path.starts_with("adEngine/") || path.starts_with("adEngine-staging/");
}

bool AllowsAnonymous(std::string_view path)
{
    for (std::string_view prefix : {"log/", "track/", "optimize/", "mellic/", "vyis/", "adEngine/", "adEngine-staging/",
                                    "splunkadmintool-staging/"})
        if (path.starts_with(prefix))
            return true;
    // The pages for people, which a browser opens without the game's session.
    return path == MakerPortalPage || path == MakerSupportPage || path.starts_with(MakerPrivacySite);
}

} // namespace

MakerApi::MakerApi(State& state, MakerApiOptions options) :
    _state(state), _options(options), _identity(state, options.AppId)
{
    AddLogRoutes();
    AddExperimentRoutes();
    AddTrackingRoutes();
    AddMessagingRoutes();
    AddAccountRoutes();
    AddIdentityRoutes();
    AddAdEngineRoutes();
    // Answered with no variables, so that the analytics package stops asking for it.
    SetAssignment("all_games_vsk_ua_config", {"default", {}});
    // The attribution partner is on, and the player is under no regional privacy rule.
    SetAssignment("all_games_mmp_config", {"default", {{"appsflyer_enabled", "True"}, {"adjust_enabled", "True"}}});
    SetAssignment(
        "all_games_ua_compliance",
        {"default",
         {{"enableCMPConsent", "True"}, {"isGdprUser", "False"}, {"isCcpaUser", "False"}, {"ccpaStatus", "0"}}});
    // Nothing of what the tracking package collects by itself is switched off.
    SetAssignment("all_games_vsk_analytics_auto_collected_events", {"default", {}});
}

std::optional<MakerIdentity::TokenCheck> MakerApi::IdentityToken(std::string_view authorization) const
{
    constexpr std::string_view prefix = "token ";
    if (!authorization.starts_with(prefix))
        return std::nullopt;
    return _identity.CheckToken(authorization.substr(prefix.size()));
}

HttpReply MakerApi::Handle(HttpRequest& request)
{
    const auto path = NormalisedPath(request.Path);
    ReceivedRequest received{request.Method, request.Path, request.Query, request.Form(), request.Headers, {}, {}, 0};
    std::erase_if(received.Headers, [](const auto& header) { return header.first == "authorization"; });

    auto reply = [&]() -> HttpReply {
        if (request.Header("content-encoding").value_or("") == "gzip" && !request.Unzipped) {
            auto unzipped = Platform::Gunzip(request.Body, MaxUnzippedBytes);
            if (!unzipped)
                return GatewayRefusal(400, "pbr.decompression.exception", "The body is not gzip");
            request.Body = std::move(*unzipped);
        }
        // A verification code is a secret of the user's; everything else is kept as it came.
        received.Body = path.ends_with("verify_auth_code") ? "" : request.Body;
        {
            std::lock_guard lock(_mutex);
            if (const auto script = _scripts.find(path); script != _scripts.end())
                return script->second;
        }
        const auto authorization = request.Header("authorization").value_or("");
        if (IsAdEngine(path) && authorization.starts_with(AdsSessionTokenPrefix)) {
            // The ads SDK's own session, which it sends bare and the sandbox does not issue: the ad engine asks no
            // more.
        } else if (const auto identity = IdentityToken(authorization)) {
            // A token of the identity service: it signs in its player while it is neither expired nor invalidated.
            if (identity->State == MakerIdentity::TokenState::Expired)
                return GatewayRefusal(403, "pbr.auth.expired", "The session has expired");
            if (identity->State == MakerIdentity::TokenState::Invalidated)
                return GatewayRefusal(403, "pbr.auth.invalidated", "The session is not valid");
            request.Uid = identity->Player;
        } else if (!authorization.empty()) {
            constexpr std::string_view prefix = "token ";
            const auto uid = authorization.starts_with(prefix)
                                 ? _state.UserOfMakerToken(std::string_view(authorization).substr(prefix.size()))
                                 : std::nullopt;
            if (!uid)
                return GatewayRefusal(403, "pbr.auth.invalidated", "The session is not valid");
            request.Uid = *uid;
        } else if (!AllowsAnonymous(path)) {
            return GatewayRefusal(403, "pbr.auth.malformedauth", "The request carries no session");
        }
        if (auto identity = _identity.Handle(request))
            return *identity;
        if (auto routed = _router.Dispatch(request))
            return *routed;
        return GatewayRefusal(404, "pbr.malformedpath", "No such service");
    }();
    if (!received.Body.empty()) {
        try {
            received.Json = JsonValue::Parse(received.Body);
        } catch (const Platform::JsonException&) {
        }
    }
    received.Status = reply.Status;
    _received.Add(std::move(received));
    return reply;
}

void MakerApi::Script(std::string path, HttpReply reply)
{
    std::lock_guard lock(_mutex);
    _scripts.insert_or_assign(NormalisedPath(path), std::move(reply));
}

void MakerApi::SetAssignment(std::string experiment, ExperimentAssignment assignment)
{
    std::lock_guard lock(_mutex);
    _assignments.insert_or_assign(std::move(experiment), std::move(assignment));
}

void MakerApi::RemoveAssignment(const std::string& experiment)
{
    std::lock_guard lock(_mutex);
    _assignments.erase(experiment);
}

std::optional<std::string> MakerApi::LastEmailCode(const std::string& email) const
{
    std::lock_guard lock(_mutex);
    const auto found = _emailCodes.find(email);
    if (found == _emailCodes.end())
        return std::nullopt;
    return found->second;
}

} // namespace Sandbox
