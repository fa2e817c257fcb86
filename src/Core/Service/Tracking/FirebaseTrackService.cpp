/*
 * Sends events to the app-analytics SDK once its dependency check has passed and queues them until
 * then. `StartFirebase` fetches the compliance settings, applies the consent they call for and
 * then runs the check; success sets `_app` and flushes the queue. `_app` is the switch between
 * queueing and sending, while `_started` is set as soon as a start begins. A failure of either
 * step clears `_started`, so `StartFirebase` can be called again.
 */
#include "Core/Service/Tracking/FirebaseTrackService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Tracking/AppsFlyerConstants.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Platform/Sdks/ICrashReporter.h"

namespace Quadrel::Core {

using Sdk = Platform::IAppAnalyticsSdk;

FirebaseTrackService::FirebaseTrackService(FirebaseTrackServices services) :
    _services(std::move(services)), _cache(_services.Prefs)
{}

void FirebaseTrackService::StartFirebase()
{
    // Tests and sets the flag in one step, so a second call returns while the first fetch is still
    // under way.
    if (std::exchange(_started, true))
        return;
    const auto compliance = _services.Corvane ? _services.Corvane->ComplianceRemoteConfigProvider() : nullptr;
    if (!compliance) {
        Logger::Warn("Compliance fetch failed: no compliance settings");
        _started = false;
        CheckDependencies();
        return;
    }
    static_cast<void>(compliance->GetConfigAsync().Callback(Weak(
        this, [this](const Task<std::optional<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfig>>& done) {
            if (done.IsSucceeded() && done.Result()) {
                const auto& config = *done.Result();
                Logger::Info("[FirebaseService] Compliance Config Fetched.\nEnableCMPConsent: ${0}\nIsGdprUser:${1}",
                             config.EnableCMPConsent, config.IsGdprUser);
                // The consent is set before the dependency check begins, so the queued events are
                // flushed only after it.
                SetFirebaseConsentState(config.EnableCMPConsent, config.IsGdprUser);
            } else {
                Logger::Warn("Compliance fetch failed: {0}",
                             done.IsFaulted() ? "the request failed" : "no compliance settings");
                _started = false;
            }
            // The check runs whether or not the settings arrived; without them this service sets
            // no consent.
            CheckDependencies();
        })));
}

void FirebaseTrackService::CheckDependencies()
{
    if (!_services.Sdk) {
        _started = false;
        Logger::Error("Could not resolve all Firebase dependencies: {0}", "no SDK");
        return;
    }
    _services.Sdk->CheckDependencies(Weak(this, [this](bool available, std::string status) {
        if (!available) {
            _started = false;
            Logger::Error("Could not resolve all Firebase dependencies: {0}", status);
            return;
        }
        // Must come before the flush, which sends through `_app`. From here on new events go
        // straight to the SDK.
        _app = _services.Sdk;
        Logger::Info("[FirebaseTrackService]::Firebase Initialized.");
        FlushEventQueue();
    }));
}

void FirebaseTrackService::SetFirebaseConsentState(bool enableCMPConsent, bool isGdprUser)
{
    // With consent management off the SDK's consent state is left untouched, for GDPR users too;
    // it is not the same as granting.
    if (!enableCMPConsent)
        return;
    if (isGdprUser) {
        Logger::Info("[FirebaseService] DenyAllFirebaseConsents");
        SetAllConsents(Sdk::ConsentStatus::Denied);
    } else {
        Logger::Info("[FirebaseService] GrantAllFirebaseConsents");
        SetAllConsents(Sdk::ConsentStatus::Granted);
    }
}

void FirebaseTrackService::SetAllConsents(Sdk::ConsentStatus status)
{
    if (_services.Sdk)
        _services.Sdk->SetConsent({{Sdk::ConsentType::AdStorage, status},
                                   {Sdk::ConsentType::AnalyticsStorage, status},
                                   {Sdk::ConsentType::AdUserData, status},
                                   {Sdk::ConsentType::AdPersonalization, status}});
}

void FirebaseTrackService::TrackEvent(std::string_view eventKey)
{
    TrackEvent(eventKey, std::nullopt);
}

void FirebaseTrackService::TrackEvent(std::string_view eventKey, std::optional<Parameters> parameters)
{
    // Errors from the SDK are logged and reported but not passed on, so tracking does not
    // interrupt the caller.
    try {
        if (_app)
            _app->LogEvent(std::string(eventKey), parameters.value_or(Parameters{}));
        else
            _queue.push_back({std::string(eventKey), std::move(parameters)});
    } catch (const std::exception& error) {
        Report(parameters ? "[FirebaseTrackService]::TrackEvent[eventKey,parameters]"
                          : "[FirebaseTrackService]::TrackEvent[eventKey]",
               error);
    }
}

void FirebaseTrackService::TrackUserAuth(std::string_view userId)
{
    // Kept for the key in `TrackFirstGameEnd`, so this has to be called before it for the mark to
    // belong to the player.
    _userId = userId;
    TrackEvent(AppsFlyerKey::Login);
}

void FirebaseTrackService::TrackFirstGameEnd()
{
    // For the user "42" the key is "firebase42first_game_end"; before any authentication it is
    // "firebasefirst_game_end". The prefix sets it apart from the marks of
    // `AppsFlyerTrackService`, which are made of a unique key and the event name.
    const std::string key = "firebase" + _userId + std::string(AppsFlyerKey::FirstGameEnd);
    if (_cache.IsEventTrackedBefore(key))
        return;
    TrackEvent(AppsFlyerKey::FirstGameEnd);
    _cache.SetEventAsTracked(key);
}

void FirebaseTrackService::TrackAdMonetization(std::string_view adFormat, std::string_view adSource,
                                               std::string_view adUnit, double revenue, std::string_view currencyCode)
{
    // The revenue goes out as a number, the other parameters as text.
    TrackEvent("ad_impression", Parameters{{"ad_platform", std::string("Helium")},
                                           {"ad_source", std::string(adSource)},
                                           {"ad_unit_name", std::string(adUnit)},
                                           {"ad_format", std::string(adFormat)},
                                           {"value", revenue},
                                           {"currency", std::string(currencyCode)}});
}

// Uses `_app` without a check, so it may be called only after `_app` has been set. The events go
// out in the order in which they were tracked.
void FirebaseTrackService::FlushEventQueue()
{
    if (_queue.empty())
        return;
    Logger::Info("[FirebaseTrackService]::FlushEventQueue");
    try {
        for (const auto& event : _queue) {
            Logger::Info("[FirebaseTrackService]::Flushing Event:{0}", event.Name);
            // An event queued without parameters is sent with an empty list, as `TrackEvent` does
            // when it sends directly.
            _app->LogEvent(event.Name, event.Parameters.value_or(Parameters{}));
        }
        _queue.clear();
    } catch (const std::exception& error) {
        Report("[FirebaseTrackService]::Flush Event Queue", error);
    }
}

// Call this only from inside a catch block: `std::current_exception` gives a null pointer
// elsewhere, and the crash reporter would receive no exception.
void FirebaseTrackService::Report(std::string_view where, const std::exception& error)
{
    Logger::Error("{0}: {1}", where, error.what());
    if (_services.CrashReporter)
        _services.CrashReporter->Notify(std::current_exception());
}

} // namespace Quadrel::Core
