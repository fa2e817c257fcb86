#pragma once

#include "Platform/Json/JsonValue.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/HttpExchange.h"
#include "sandbox/Web/MakerIdentity.h"
#include "sandbox/Web/RequestLog.h"
#include "sandbox/Web/Router.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

struct MakerApiOptions
{
    std::int64_t AppId = 1;
};

/// The gateway's refusal: the status, the category and message headers that the client classifies, and the envelope.
HttpReply GatewayRefusal(int status, std::string category, std::string message);

/// One experiment's answer to an assignments request.
struct ExperimentAssignment
{
    std::string Variant;
    std::vector<std::pair<std::string, std::string>> Variables;
};

/// One answer of the ad decision engine to a selectAds request for a slot: the slot object (its "lineItems" are the
/// waterfall) with status 200, or, with any other status, a refusal with no body; either after `Delay`.
struct SelectAdsStep
{
    Platform::JsonValue Slot;
    int Status = 200;
    std::chrono::milliseconds Delay{0};
};

/// The maker's pages for people, under its base address: the support page, the privacy site (whose page paths the
/// game appends, so it ends with "/") with the California privacy choices of a player at
/// "app/{app}/player/{player}/ccpa?playerPin=...", and the privacy portal.
inline constexpr std::string_view MakerSupportPage = "support";
inline constexpr std::string_view MakerPrivacySite = "privacy/";
inline constexpr std::string_view MakerPortalPage = "portal";

/// What the ads SDK's stand-in hands out as its session tokens, which the ad engine's requests carry instead of a
/// maker token.
inline constexpr std::string_view AdsSessionTokenPrefix = "sandbox-auth-";

/// The maker's service API as far as the game reaches it: remote log, experiment assignments, tracking batches,
/// messaging, the privacy PIN and the e-mail codes. Bodies may arrive gzipped. A request that carries a maker token
/// must carry one that the web login issued; messaging and the PIN need one. It records every request, unzipped.
class MakerApi
{
public:
    MakerApi(State& state, MakerApiOptions options);

    HttpReply Handle(HttpRequest& request);

    /// From now on the path answers this, whatever it is asked: for failures and delays that the state never
    /// produces, as the game's web API's scripts do.
    void Script(std::string path, HttpReply reply);
    /// Experiments not set here are answered as unknown to the experiment service.
    void SetAssignment(std::string experiment, ExperimentAssignment assignment);
    void RemoveAssignment(const std::string& experiment);
    /// The status with which the ad engine answers its configuration requests: 200 with an empty configuration, any
    /// other with no body, as an ad server that is down or moved does.
    void SetInitConfigStatus(int status)
    {
        const std::scoped_lock lock(_mutex);
        _initConfigStatus = status;
    }
    /// The status with which the ad engine answers report uploads: 200 accepts the batch, any other refuses it and
    /// keeps none of its events.
    void SetReportStatus(int status)
    {
        const std::scoped_lock lock(_mutex);
        _reportStatus = status;
    }
    /// The events of every accepted report upload, in the order they arrived.
    std::vector<Platform::JsonValue> ReportedEvents() const
    {
        const std::scoped_lock lock(_mutex);
        return _reportedEvents;
    }
    /// How the ad engine answers credit validations: with this reward, or, when `errors` is not empty, with those
    /// (code, description) refusals. By default every credit is worth 10 "coins".
    void SetCompleteActivityAnswer(Platform::JsonValue reward, std::vector<std::pair<int, std::string>> errors = {})
    {
        const std::scoped_lock lock(_mutex);
        _activityReward = std::move(reward);
        _activityErrors = std::move(errors);
    }
    /// How the ad engine answers selectAds for the slot: each request that names it takes the next step, and the last
    /// step stays. A slot with no steps is left out of the answer. A refusal or a delay of any slot asked for holds
    /// for the whole request.
    void ScriptSelectAds(const std::string& slotName, std::vector<SelectAdsStep> steps)
    {
        const std::scoped_lock lock(_mutex);
        _selectAdsScripts[slotName] = std::move(steps);
    }
    /// The last e-mail code sent to the address, as the user would read it in the mail.
    std::optional<std::string> LastEmailCode(const std::string& email) const;

    RequestLog& Received() { return _received; }
    /// The identity service's accounts, for the tests that script its refusals and its clock.
    MakerIdentity& Identity() { return _identity; }

private:
    void AddLogRoutes();
    void AddExperimentRoutes();
    void AddTrackingRoutes();
    void AddMessagingRoutes();
    void AddAccountRoutes();
    void AddIdentityRoutes();
    void AddAdEngineRoutes();
    bool IsOwnApp(const RouteValues& values) const;
    std::optional<MakerIdentity::TokenCheck> IdentityToken(std::string_view authorization) const;

    State& _state;
    MakerApiOptions _options;
    Router _router;
    RequestLog _received;
    mutable std::mutex _mutex;
    std::map<std::string, ExperimentAssignment, std::less<>> _assignments;
    std::map<std::string, std::string, std::less<>> _emailCodes;
    /// Marketing opt-out per player: 1 out, 0 in.
    std::map<std::int64_t, int> _optOuts;
    std::map<std::int64_t, std::string> _pins;
    /// The identity service's accounts, by install credential id: the secret and the player.
    std::map<std::string, std::pair<std::string, std::int64_t>, std::less<>> _installs;
    std::int64_t _identityPlayers = 0;
    std::int64_t _sendKeys = 0;
    MakerIdentity _identity;
    int _initConfigStatus = 200;
    int _reportStatus = 200;
    std::vector<Platform::JsonValue> _reportedEvents;
    Platform::JsonValue _activityReward;
    std::vector<std::pair<int, std::string>> _activityErrors;
    std::map<std::string, std::vector<SelectAdsStep>, std::less<>> _selectAdsScripts;
    std::map<std::string, HttpReply, std::less<>> _scripts;
};

} // namespace Sandbox
