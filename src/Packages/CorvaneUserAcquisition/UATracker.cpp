/*
 * Fans the game's milestones, purchases and custom events out to a list of partner strategies and
 * decides when those partners start. Enable and StartTrackingSession may come in either order;
 * once both have happened, Start requests the partner toggle, with retries, or goes straight on
 * when there is no Dravex service. HandleMMPToggleConfigResponse caches or restores the toggle and
 * drops the partners it rules out, then ProcessStartTrackingSession links their events, sends the
 * app open and starts them. Event methods run through TrackInternalEvent and return false after
 * Dispose.
 */
#include "Packages/CorvaneUserAcquisition/UATracker.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigAdapter.h"
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapter.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Metrics::UserAcquisition {

namespace {

constexpr std::string_view Type = "Corvane.Metrics.UserAcquisition.UATracker";
constexpr std::string_view RequestName = "UATracker.RequestMMPToggleConfigAsync";

/// The partner-toggle request under way, shared by every tracker of this run of the app.
struct PendingToggleRequest
{
    Task<> Request;
};

// Writes each value as JSON text, the form that HandleMMPToggleConfigResponse accepts when it
// reads the cache back.
std::string ToJson(const StringMap& toggle)
{
    Core::VariantMap object;
    for (const auto& [key, value] : toggle)
        object.Set(key, value);
    return Core::Json::Serialize(Core::Variant(std::move(object)));
}

std::string ToText(const StringMap& toggle)
{
    std::vector<std::string> pairs;
    for (const auto& [key, value] : toggle)
        pairs.push_back("[" + key + ", " + value + "]");
    return Join(pairs, ", ");
}

} // namespace

UATracker::UATracker(std::shared_ptr<Core::PreferencesBase> preferences, std::shared_ptr<UATrackerSettings> settings,
                     std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                     std::shared_ptr<Services::DravexServiceBase> dravexService,
                     std::vector<std::shared_ptr<TrackerStrategyBase>> strategies) :
    UATracker(std::move(preferences), true, std::move(settings), std::move(trackService), std::move(deviceInfo),
              std::move(dravexService), std::move(strategies))
{}

// A null preferences or settings argument is replaced here, so the other methods use both without
// a check. checkGameUpdated tells whether a session start also looks for a new bundle version.
UATracker::UATracker(std::shared_ptr<Core::PreferencesBase> preferences, bool checkGameUpdated,
                     std::shared_ptr<UATrackerSettings> settings,
                     std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
                     std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                     std::shared_ptr<Services::DravexServiceBase> dravexService,
                     std::vector<std::shared_ptr<TrackerStrategyBase>> strategies) :
    _preferences(preferences ? std::move(preferences) : New<Core::NovumPreferences>()),
    _settings(settings ? std::move(settings) : std::make_shared<UATrackerSettings>()),
    _checkGameUpdated(checkGameUpdated), _trackService(std::move(trackService)), _deviceInfo(std::move(deviceInfo)),
    _dravexService(std::move(dravexService))
{
    UALogger::Trace(Type, ".ctor", "Creating UATracker.");
    // Null strategies are left out, so the later loops can dereference each entry unchecked.
    for (auto& strategy : strategies) {
        if (strategy)
            _strategies.push_back(std::move(strategy));
        else
            UALogger::Warn(Type, ".ctor", "Tracker is null - skipping.");
    }
    // Without the service there is no toggle adapter, and Start then runs all partners unfiltered.
    if (_dravexService) {
        _skAdConversionValueAdapter =
            New<SKAdConversionValueAdapter>(_dravexService, _deviceInfo, _settings->DravexEnvironment);
        _mmpToggleConfigAdapter = New<MMPToggleConfigAdapter>(_dravexService, _settings->DravexEnvironment);
    }
}

void UATracker::GenerateInviteUrl(const StringMap& parameters, InviteLinkListener listener)
{
    AppsFlyerWrapper::GenerateInviteUrl(parameters, std::move(listener));
}

bool UATracker::NotDisposed() const
{
    return static_cast<bool>(Core::Preconditions::False(_disposed, "disposed"));
}

void UATracker::Enable()
{
    UALogger::Trace(Type, "Enable", "UATracker.Enable is called.");
    _enabled = true;
    // Partners are enabled before Start, which may begin their sessions within this very call.
    for (const auto& strategy : _strategies)
        strategy->Enable();
    Start();
}

// Leaves _started set, so a later Enable switches the partners on again but begins no second
// session.
void UATracker::Disable()
{
    UALogger::Trace(Type, "Disable", "UATracker.Disable is called.");
    _enabled = false;
    for (const auto& strategy : _strategies)
        strategy->Disable();
}

void UATracker::StartTrackingSession(std::shared_ptr<SessionStartSettings> settings)
{
    UALogger::Trace(Type, "StartTrackingSession", "UATracker.StartTrackingSession(SessionStartSettings) is called.");
    if (!Core::Preconditions::True(settings && settings->GameBundleVersion,
                                   "settings and settings.GameBundleVersion cannot be null."))
        return;
    _sessionStartSettings = std::move(settings);
    _isSessionStarted = true;
    // Must be written before Start, since CheckGameUpdated reads the version from the settings.
    // The object is shared with whoever passed it in, who sees the change.
    _settings->GameBundleVersion = _sessionStartSettings->GameBundleVersion;
    Start();
}

void UATracker::StartTrackingSession()
{
    UALogger::Trace(Type, "StartTrackingSession", "UATracker.StartTrackingSession() is called.");
    _isSessionStarted = true;
    Start();
}

// Called by Enable and by both StartTrackingSession overloads. The first call that finds the
// session requested and tracking enabled goes on; the others log the reason and return.
void UATracker::Start()
{
    if (!NotDisposed())
        return;
    if (!_isSessionStarted) {
        UALogger::Info(Type, "Start", "UATracker.Start : tracking session is not started yet.");
        return;
    }
    if (!_enabled.value_or(false)) {
        UALogger::Info(Type, "Start", "UATracker.Start : Tracking is not enabled yet.");
        return;
    }
    if (_started) {
        UALogger::Info(Type, "Start", "Tracking is already started.");
        return;
    }
    // Set before the request starts, so calls made while it is under way stop at the check above.
    _started = true;
    if (!_mmpToggleConfigAdapter) {
        UALogger::Trace(Type, "Start", "UATracker mmpToggleConfigAdapterBase is null. ProcessStartTrackingSession.");
        ProcessStartTrackingSession();
        return;
    }
    auto& pending = RunScoped<PendingToggleRequest>();
    if (pending.Request) {
        UALogger::Warn(Type, "StartTrackingSession",
                       "UATracker.StartTrackingSession : mmpToggleConfigRequestTask is not null. Will not start a new "
                       "task and wait for the active one to complete.");
        return;
    }
    Task<> request = RequestMMPToggleConfigAsync();
    // A request that ended within the call is not stored, so the slot holds only one that is still
    // under way.
    if (request.IsCompleted())
        return;
    // The callback empties the slot when the request ends, which lets a tracker started later in
    // the same run make its own.
    pending.Request = request.Callback([](const Task<>&) { RunScoped<PendingToggleRequest>().Request = Task<>(); });
}

// Asks for the toggle until an answer comes or the retries run out; both ways end in
// HandleMMPToggleConfigResponse unless the tracker is disposed meanwhile. With a maximum of 3
// retries there are at most 4 requests. An initial delay of 2 s, a multiplier of 2 and a cap of 5
// s give waits of 2, 4 and 5 s.
Task<> UATracker::RequestMMPToggleConfigAsync()
{
    UALogger::Trace(Type, "RequestMMPToggleConfigAsync", "Entered UATracker.RequestMMPToggleConfigAsync");
    TimeSpan delay = _settings->MMPToggleConfigRetryInitialDelay;
    const int maxRetries = _settings->MMPToggleConfigMaxRetries;
    const double multiplier = _settings->MMPToggleConfigRetryIntervalMultiplier;
    const TimeSpan cap = _settings->MMPToggleConfigMaxRetryDelay;
    for (int retries = 0;;) {
        MMPToggleConfigResult result = MMPToggleConfigResult::Failure("");
        // Carries the exception's text out of the handler, so a throw becomes a failed result and
        // shares the retry path below.
        std::optional<std::string> failure;
        try {
            result = co_await _mmpToggleConfigAdapter->GetMMPToggleConfigAsync();
        } catch (const std::exception& error) {
            failure = Format("{0} exception {1}", RequestName, error.what());
        }
        if (failure) {
            UALogger::Error(Type, "RequestMMPToggleConfigAsync", *failure);
            result = MMPToggleConfigResult::Failure(*failure);
        }
        // Dispose may have run while the request was awaited, and the partners must not be started
        // then.
        if (_disposed)
            co_return;
        if (result.IsSuccessful()) {
            UALogger::Trace(Type, "RequestMMPToggleConfigAsync",
                            "UATracker RequestMMPToggleConfig task result response successful : " +
                                ToText(result.Response()));
            HandleMMPToggleConfigResponse(result.Response(), true);
            co_return;
        }
        const auto error = result.ErrorInfo();
        const std::string errorText = error ? error->Message() : std::string();
        // Tested before the wait, so no delay follows the last failure; a maximum of 0 gives a
        // single request.
        if (retries >= maxRetries) {
            UALogger::Error(Type, "RequestMMPToggleConfigAsync",
                            Format("UATracker RequestMMPToggleConfig failed, result={0}", result.ToString()));
            // The defaults are only a base: passing false makes the handler lay a cached toggle
            // over them.
            HandleMMPToggleConfigResponse(MMPToggleConfigResult::DefaultResponse(), false);
            co_return;
        }
        UALogger::Warn(Type, "RequestMMPToggleConfigAsync",
                       Format("{0}: Failed, will retry in {1} seconds.  Error: {2}", RequestName, delay.TotalSeconds(),
                              errorText));
        try {
            // A wait that throws does not end the loop; the next request just comes sooner.
            co_await Core::TaskUtil::Delay(delay);
        } catch (...) {
            UALogger::Warn(Type, "RequestMMPToggleConfigAsync",
                           "Exception in UATracker.RequestMMPToggleConfigAsync during delay");
        }
        if (_disposed)
            co_return;
        ++retries;
        UALogger::Info(
            Type, "RequestMMPToggleConfigAsync",
            Format("{0}: retrying number {1} with delay time of {2}", RequestName, retries, delay.TotalSeconds()));
        // Grown after the log line, which thus reports the delay just waited. The cap applies only
        // here, so the first wait is the initial delay even where that is longer.
        delay = std::min(delay * multiplier, cap);
    }
}

// Settles the toggle, filters the partners and starts the session. A fetched toggle replaces the
// cached one. After a failure the cached entries are laid over the defaults passed in, so a
// default of "true" with "false" cached under the same key yields "false".
void UATracker::HandleMMPToggleConfigResponse(StringMap toggle, bool success)
{
    UALogger::Trace(Type, "HandleMMPToggleConfigResponse",
                    Format("UATracker HandleMMPToggleConfigResponse called with : {0}", success));
    if (success) {
        _preferences->SetString(MMPToggleConfigKey, ToJson(toggle));
        _preferences->Save();
    } else if (_preferences->HasKey(MMPToggleConfigKey)) {
        try {
            const Core::Variant cached = Core::Json::Deserialize(_preferences->GetString(MMPToggleConfigKey, ""));
            if (const Core::VariantMap* entries = cached.AsDictionary())
                for (const auto& [key, value] : *entries) {
                    // A value that is no text stands as absent, which switches no partner off.
                    if (const std::string* text = value.AsString())
                        toggle.Set(key, *text);
                    else
                        toggle.Remove(key);
                }
        } catch (...) {
            // A cache that is no JSON is ignored.
        }
    } else {
        UALogger::Trace(Type, "HandleMMPToggleConfigResponse",
                        "UATracker preferences does not have cached value. Use default MMP Toggle Config.");
    }
    // Partners ruled out leave the list for good: they get Disable here and no later start, event
    // or Enable.
    std::erase_if(_strategies, [&](const std::shared_ptr<TrackerStrategyBase>& strategy) {
        if (strategy->IsEnabled(toggle))
            return false;
        strategy->Disable();
        return true;
    });
    ProcessStartTrackingSession();
}

// The order matters: listeners are linked first so that they hear of the app open, and the update
// check comes last, once the partners have been started.
void UATracker::ProcessStartTrackingSession()
{
    UALogger::Trace(Type, "ProcessStartTrackingSession", "UATracker ProcessStartTrackingSession called.");
    // Drops earlier links, so a partner's event is not forwarded twice.
    _strategyEvents.Clear();
    for (const auto& strategy : _strategies) {
        _strategyEvents.Add(strategy->OnTrackEventStarted, this, [this](const UATrackEventInfo& info) {
            if (!_disposed)
                UATrackEventStarted.RaiseGuarded(info);
        });
        _strategyEvents.Add(strategy->OnTrackEventEnded, this, [this](const UATrackEventInfo& info) {
            if (!_disposed)
                UATrackEventEnded.RaiseGuarded(info);
        });
    }
    // The app open leads the session: queued before a partner starts, it goes out ahead of the partner's own
    // first events, even where the partner's start completes at once.
    SendAppOpen();
    // Settings given to an earlier StartTrackingSession call are used even if the plain overload
    // was called last.
    for (const auto& strategy : _strategies) {
        if (_sessionStartSettings)
            strategy->StartTrackingSession(_sessionStartSettings);
        else
            strategy->StartTrackingSession();
    }
    if (_checkGameUpdated)
        CheckGameUpdated();
}

void UATracker::SendAppOpen()
{
    TrackInternalEvent(EventName(UATrackerEvent::AppOpen), std::nullopt, 0, std::nullopt,
                       {{"UASDKVersion", std::string(PackageVersion)}});
}

// Compares the bundle version with the stored one. With "1.2" stored and "1.3" now, the update
// event goes out; with nothing stored, as on a first run, the version is only recorded.
void UATracker::CheckGameUpdated()
{
    const auto& version = _settings->GameBundleVersion;
    if (!version || version->empty()) {
        UALogger::Warn(Type, "CheckGameUpdated",
                       "GameBundleVersion is not specified in the uaTrackerSettings. A manual game updated tracking "
                       "implementation will be necessary.");
        return;
    }
    const std::string stored = _preferences->GetString(BundleVersionKey, "");
    if (stored == *version) {
        UALogger::Debug(Type, "CheckGameUpdated", "Game has not updated.");
        return;
    }
    if (!stored.empty()) {
        UALogger::Debug(Type, "CheckGameUpdated", "Game updated to new version: " + *version + ".");
        OnGameUpdated();
    }
    _preferences->SetString(BundleVersionKey, *version);
}

// The common path of all events. A partner without a definition for the name is skipped and does
// not count as a failure, so the result is true when no partner took the event, even with an empty
// list.
bool UATracker::TrackInternalEvent(const std::string& name, const std::optional<std::string>& currencyCode,
                                   double revenue, const std::optional<TransactionInfo>& transactionInfo,
                                   const EventParameters& parameters)
{
    if (!NotDisposed())
        return false;
    if (name.empty()) {
        UALogger::Error(Type, "TrackInternalEvent", "TrackCustomEvent call failed. Please provide a valid event name.");
        return false;
    }
    bool all = true;
    // TrackEvent stands left of the &&, so one partner's failure does not keep the next ones from
    // getting the event.
    for (const auto& strategy : _strategies)
        if (strategy->HasCustomEventDefinition(name))
            all = strategy->TrackEvent(name, currencyCode, revenue, transactionInfo, parameters) && all;
    return all;
}

// Shared by the events without money: no currency, revenue 0, no transaction. The member name and
// the two texts serve only the log.
bool UATracker::TrackMilestone(UATrackerEvent event, const EventParameters& parameters, std::string_view member,
                               std::string_view success, std::string_view failure)
{
    // Tested here as well as in TrackInternalEvent, so that a disposed tracker returns without
    // logging the failure text.
    if (!NotDisposed())
        return false;
    const bool sent = TrackInternalEvent(EventName(event), std::nullopt, 0, std::nullopt, parameters);
    if (sent)
        UALogger::Trace(Type, member, std::string(success));
    else
        UALogger::Error(Type, member, std::string(failure));
    return sent;
}

bool UATracker::OnApplicationPaused()
{
    if (!NotDisposed())
        return false;
    for (const auto& strategy : _strategies)
        strategy->OnApplicationPaused();
    UALogger::Trace(Type, "OnApplicationPaused", "OnApplicationPaused call successful.");
    return true;
}

bool UATracker::OnApplicationResumed()
{
    if (!NotDisposed())
        return false;
    for (const auto& strategy : _strategies)
        strategy->OnApplicationResumed();
    // Each resume counts as an app open, sent after the partners have been told of it.
    SendAppOpen();
    UALogger::Trace(Type, "OnApplicationResumed", "OnApplicationResumed call successful.");
    return true;
}

bool UATracker::OnFTUECompleted()
{
    UALogger::Trace(Type, "OnFTUECompleted", "Attempting to track FTUE completion.");
    return TrackMilestone(UATrackerEvent::FTUEComplete, {}, "OnFTUECompleted", "OnFTUECompleted call successful.",
                          "OnFTUECompleted failed.");
}

bool UATracker::OnRegistration(const Core::Snid& snid)
{
    UALogger::Trace(Type, "OnRegistration", Format("Attempting to track registration for {0}.", snid.ToString()));
    return TrackMilestone(UATrackerEvent::Registration, {{"registrar", snid.ToString()}}, "OnRegistration",
                          "OnRegistration call successful.", "OnRegistration call failed.");
}

bool UATracker::OnLeveledUp(std::string level)
{
    UALogger::Trace(Type, "OnLeveledUp", "Attempting to track level up to " + level);
    return TrackMilestone(UATrackerEvent::LeveledUp, {{"newLevel", std::move(level)}}, "OnLeveledUp",
                          "OnLeveledUp call successful.", "OnLeveledUp call failed.");
}

bool UATracker::OnGameUpdated()
{
    UALogger::Trace(Type, "OnGameUpdated", "Attempting to track game updated.");
    return TrackMilestone(UATrackerEvent::GameUpdated, {}, "OnGameUpdated", "OnGameUpdated call successful.",
                          "OnGameUpdated call failed.");
}

bool UATracker::TrackLogin()
{
    UALogger::Trace(Type, "TrackLogin", "Attempting to track login.");
    return TrackMilestone(UATrackerEvent::Login, {}, "TrackLogin", "TrackLogin call successful.", "TrackLogin failed.");
}

bool UATracker::OnTutorialCompleted(std::string tutorialIdentifier)
{
    UALogger::Trace(Type, "OnTutorialCompleted",
                    "Attempting to track tutorial completion for \"" + tutorialIdentifier + "\".");
    return TrackMilestone(UATrackerEvent::TutorialComplete, {{"tutorialIdentifier", std::move(tutorialIdentifier)}},
                          "OnTutorialCompleted", "OnTutorialCompleted call successful.",
                          "OnTutorialCompleted call failed.");
}

bool UATracker::OnTutorialCompleted(std::string tutorialIdentifier, EventParameters parameters)
{
    UALogger::Trace(Type, "OnTutorialCompleted",
                    "Attempting to track tutorial completion for \"" + tutorialIdentifier + "\".");
    // Goes through a map so that each key is sent once. The identifier is set last and so wins
    // over a "tutorialIdentifier" among the caller's parameters.
    StringMap merged;
    for (auto& [key, value] : parameters)
        merged.Set(std::move(key), std::move(value));
    merged.Set("tutorialIdentifier", std::move(tutorialIdentifier));
    EventParameters pairs(merged.begin(), merged.end());
    return TrackMilestone(UATrackerEvent::TutorialComplete, pairs, "OnTutorialCompleted",
                          "OnTutorialCompleted call successful.", "OnTutorialCompleted call failed.");
}

// Returns false without reaching a partner unless the tracker is live, transaction info is given
// and the currency is not empty. Revenue may be 0 only for a free transaction: 0 with IsFree set
// passes, 0 without it is refused. A free transaction still needs a currency.
bool UATracker::TrackPurchase(std::optional<std::string> currencyCode, double revenue,
                              std::optional<TransactionInfo> transactionInfo)
{
    UALogger::Trace(Type, "TrackPurchase",
                    Format("Attempting to track purchase: {0} {1}.", revenue, currencyCode.value_or(std::string())));
    Core::MultiPreconditions checks;
    checks.False(_disposed, "disposed");
    checks.NotNullStruct(transactionInfo, "transactionInfo");
    // Missing transaction info is already recorded by the check above; the test here keeps the
    // dereference valid.
    if (transactionInfo && !transactionInfo->IsFree)
        checks.True(revenue != 0.0, "revenue != 0.0");
    checks.NotNullOrEmpty(currencyCode, "currencyCode");
    if (!checks.IsSuccessful())
        return false;
    const bool sent =
        TrackInternalEvent(EventName(UATrackerEvent::Purchase), currencyCode, revenue, transactionInfo, {});
    if (sent)
        UALogger::Trace(Type, "TrackPurchase", "TrackPurchase call successful.");
    else
        UALogger::Error(Type, "TrackPurchase", "TrackPurchase call failed.");
    return sent;
}

// Reports a purchase by its identifier alone, with no currency and revenue 0, so the checks of the
// other overload do not apply.
bool UATracker::TrackPurchase(std::string transactionId)
{
    UALogger::Trace(Type, "TrackPurchase", "Attempting to track purchase: " + transactionId + ".");
    if (!NotDisposed())
        return false;
    const bool sent = TrackInternalEvent(EventName(UATrackerEvent::Purchase), std::nullopt, 0,
                                         TransactionInfo(std::move(transactionId), std::nullopt, std::nullopt), {});
    if (sent)
        UALogger::Trace(Type, "TrackPurchase", "TrackPurchase call successful.");
    else
        UALogger::Error(Type, "TrackPurchase", "TrackPurchase call failed.");
    return sent;
}

// An empty name is caught in TrackInternalEvent, which logs it and returns false; the failure is
// then logged here too.
bool UATracker::TrackCustomEvent(std::string eventName, std::optional<std::string> currencyCode, double revenue,
                                 std::optional<TransactionInfo> transactionInfo, EventParameters parameters)
{
    UALogger::Trace(Type, "TrackCustomEvent", "Attempting to track custom event: " + eventName + ".");
    if (!NotDisposed())
        return false;
    const bool sent = TrackInternalEvent(eventName, currencyCode, revenue, transactionInfo, parameters);
    if (sent)
        UALogger::Trace(Type, "TrackCustomEvent", "TrackCustomEvent call successful.");
    else
        UALogger::Error(Type, "TrackCustomEvent", "TrackCustomEvent call failed.");
    return sent;
}

bool UATracker::TrackCustomEvent(std::string eventName, EventParameters parameters)
{
    return TrackCustomEvent(std::move(eventName), std::nullopt, 0, std::nullopt, std::move(parameters));
}

// True only if every partner defines the event, and so also true when there are none. Tracking
// asks less: one partner with a definition is enough for an event to be sent.
bool UATracker::HasEventDefinition(const std::optional<std::string>& eventName)
{
    Core::MultiPreconditions checks;
    checks.False(_disposed, "disposed");
    checks.NotNullOrEmpty(eventName, "eventName");
    if (!checks.IsSuccessful())
        return false;
    bool all = true;
    for (const auto& strategy : _strategies)
        all = strategy->HasCustomEventDefinition(eventName) && all;
    return all;
}

void UATracker::Dispose(bool disposing)
{
    if (_disposed || !disposing)
        return;
    // Set before the partners are disposed, so that a suspended toggle request stops at its next
    // test and the event methods refuse from here on.
    _disposed = true;
    // The links are cut before the partners go, so events they raise while being disposed are not
    // forwarded.
    _strategyEvents.Clear();
    for (const auto& strategy : _strategies)
        strategy->Dispose();
}

} // namespace Corvane::Metrics::UserAcquisition
