#pragma once

#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/Service/Tracking/MarketingEventCache.h"
#include "Platform/Sdks/IAppAnalyticsSdk.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class ICrashReporter;
}

namespace Quadrel::Core {

class ICorvaneService;
class IPrefs;

/// What the app-analytics tracking service works with.
struct FirebaseTrackServices
{
    std::shared_ptr<ICorvaneService> Corvane;
    std::shared_ptr<IPrefs> Prefs;
    /// May be absent: events then wait for good.
    std::shared_ptr<Platform::IAppAnalyticsSdk> Sdk;
    std::shared_ptr<Platform::ICrashReporter> CrashReporter;
};

/// The same milestones as the attribution service, and ad revenue, for the app-analytics SDK. Events tracked
/// before the SDK has started wait in order; its consent follows the user-acquisition compliance settings.
class FirebaseTrackService final : public IFirebaseTrackService
{
public:
    using Parameters = std::vector<Platform::IAppAnalyticsSdk::Parameter>;

    explicit FirebaseTrackService(FirebaseTrackServices services);

    void StartFirebase() override;
    void TrackAdMonetization(std::string_view adFormat, std::string_view adSource, std::string_view adUnit,
                             double revenue, std::string_view currencyCode) override;
    void TrackFirstGameEnd() override;
    void TrackLevel(std::string_view levelEvent) override { TrackEvent(levelEvent); }
    void TrackUserAuth(std::string_view userId) override;
    void TrackEvent(std::string_view eventKey) override;

    /// Grants all four consents, or denies them for a GDPR user, when consent management is on.
    void SetFirebaseConsentState(bool enableCMPConsent, bool isGdprUser);
    bool IsStarted() const { return _started; }
    std::size_t QueuedEvents() const { return _queue.size(); }

private:
    struct PendingEvent
    {
        std::string Name;
        std::optional<Parameters> Parameters;
    };

    void TrackEvent(std::string_view eventKey, std::optional<Parameters> parameters);
    void CheckDependencies();
    void SetAllConsents(Platform::IAppAnalyticsSdk::ConsentStatus status);
    void FlushEventQueue();
    void Report(std::string_view where, const std::exception& error);

    FirebaseTrackServices _services;
    MarketingEventCache _cache;
    std::string _userId;
    std::shared_ptr<Platform::IAppAnalyticsSdk> _app;
    bool _started = false;
    std::vector<PendingEvent> _queue;
};

} // namespace Quadrel::Core
