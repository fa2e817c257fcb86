#pragma once

#include "Core/Remote/Web/WebTypes.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Net/ReachabilityNetStatus.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerSettings.h"

#include <functional>

namespace Quadrel::Core {

/// What the facade needs of the build and the host.
struct CorvaneServiceOptions
{
    Core::Environment Environment = Core::Environment::Production;
    std::string Version;
    /// Reported to the attribution SDK as the game's version.
    int BuildNumber = 0;
    std::shared_ptr<Corvane::Core::DeviceInfoBase> DeviceInfo;
    /// The host's internet reachability, polled by the network status.
    std::function<Corvane::Core::NetworkReachability()> Reachability;
    /// Runs after the facade's own registrations, before the container is built: where a host or a test replaces
    /// what a package made (the web client, for instance).
    std::function<void(Corvane::Core::Vsk::Builder&)> Customize;
};

/// Builds the maker's kit once at start-up with the packages the game uses, starts its heartbeat and network
/// check, and hands the kit the player's maker identity after each web login. Lives as long as the app.
class CorvaneService final : public ICorvaneService, public ICorvanePackageProvider
{
public:
    explicit CorvaneService(CorvaneServiceOptions options);
    /// The app keeps the facade to its end; disposing the kit then unhooks its logger output.
    ~CorvaneService() override;

    void Login(std::int64_t vyid, std::string token, std::int64_t userId) override;
    void GameServerLogin() override;

    const std::string& AppId() const override { return _appId; }
    std::shared_ptr<Corvane::Services::ServiceClientBase> ServicesCommon() const override;
    std::shared_ptr<Corvane::Services::ServicesSettings> ServicesSettings() const override;
    std::shared_ptr<Corvane::Core::PreferencesBase> Preferences() const override { return _preferences; }
    std::shared_ptr<Corvane::Services::LogServiceBase> LogService() const override;
    std::shared_ptr<Corvane::Services::LogServiceAppender> LogServiceAppender() const override;
    Event<const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs&>& OnDeeplinkReceivedHandler() override
    {
        return _deepLinkReceived;
    }
    void EnableUAPackage() override;
    std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>
    ComplianceRemoteConfigProvider() const override;
    std::shared_ptr<Corvane::Metrics::UserAcquisition::UATrackerBase> UATracker() const override;

    Event<>& CorvaneAuthenticated() override { return _authenticated; }
    std::shared_ptr<Corvane::Core::ThreadDispatcherBase> ThreadDispatcher() const override;
    std::shared_ptr<Corvane::Core::WebClientBase> WebClient() const override;
    std::shared_ptr<Corvane::Core::NetStatusBase> NetStatus() const override;
    std::shared_ptr<Corvane::Core::IHeartBeat> HeartBeat() const override { return _heartBeat; }
    std::shared_ptr<Corvane::Services::Track::TrackServiceBase> TrackService() const override;
    Corvane::Services::Vyid Vyid() const override;
    std::shared_ptr<Corvane::Services::DravexServiceBase> DravexService() const override;
    std::shared_ptr<Corvane::Services::MessagingServiceBase> MessagingService() const override;
    std::shared_ptr<Corvane::Services::CompliancePinCacheBase> CompliancePinCache() const override;
    std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> BatchedTrackService() const override;
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> AnalyticsService() const override;
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsSettings> AnalyticsSettings() const override;

    std::shared_ptr<Corvane::Core::DeviceInfoBase> DeviceInfo() const;
    /// The country part of the device's locale code ("tr_TR" gives "TR"); empty without one.
    std::string GetCountry() const;

    /// The maker app id of a build: the production id for a production build, the development id otherwise.
    static std::string AppIdFor(Core::Environment environment);
    /// The host's internet reachability, which drives the kit's network status.
    static Corvane::Core::NetworkReachability CheckInternetReachability();
    /// The attribution SDK's settings of this build.
    std::shared_ptr<Corvane::Metrics::UserAcquisition::AppsFlyerSettings> AttributionSettings() const
    {
        return _attributionSettings;
    }

private:
    void DeeplinkEventHandler(const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs& arguments);

    std::string _appId;
    std::shared_ptr<Corvane::Metrics::UserAcquisition::AppsFlyerSettings> _attributionSettings;
    std::shared_ptr<Corvane::Core::Vsk> _vsk;
    std::shared_ptr<Corvane::Core::IHeartBeat> _heartBeat;
    std::shared_ptr<Corvane::Core::PreferencesBase> _preferences;
    Event<> _authenticated;
    Event<const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs&> _deepLinkReceived;
};

} // namespace Quadrel::Core
