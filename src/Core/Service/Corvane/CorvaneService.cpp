/*
 * Builds and owns the container of Corvane packages and gives the game typed access to its
 * services. The constructor prepares the attribution settings, registers the packages, lets the
 * options replace or add services, and only then builds the container and starts the heartbeat and
 * the network check. The getters look their service up in the container on each call, so they work
 * only between the build and the destructor's Dispose. Login hands the account's session to the
 * service client, and Vyid reads the identity back from it. Deep links and the game server login
 * are passed on as events.
 */
#include "Core/Service/Corvane/CorvaneService.h"
#include "Packages/CorvaneCore/Dependency/VskSettings.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Tracking/AppsFlyerConstants.h"
#include "Core/Utils/Constants.h"
#include "Packages/CorvaneAnalytics/VskDependencyMetricsAnalytics.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreNetNovum.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtilNovum.h"
#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/ReachabilityNetStatus.h"
#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCache.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Compliance/VskDependencyServicesCompliance.h"
#include "Packages/CorvaneServices/Dravex/VskDependencyServicesDravex.h"
#include "Packages/CorvaneServices/Identity/VskDependencyServicesIdentity.h"
#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"
#include "Packages/CorvaneServices/Messaging/VskDependencyServicesMessaging.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionAnalyticsNovum.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionNovum.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyUserAcquisitionAuthentication.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using Corvane::Core::Vsk;
using Corvane::Services::ServiceSession;

// Translates the host's reachability into the library's own enum. When there is no application
// object to ask, the answer is "reachable", so a missing host is not taken for a lost connection.
Corvane::Core::NetworkReachability CorvaneService::CheckInternetReachability()
{
    const auto application = Platform::Find<Platform::Application>();
    if (!application)
        return Corvane::Core::NetworkReachability::ReachableViaLocalAreaNetwork;
    switch (application->Reachability) {
    case Platform::NetworkReachability::NotReachable: return Corvane::Core::NetworkReachability::NotReachable;
    case Platform::NetworkReachability::ReachableViaCarrierDataNetwork:
        return Corvane::Core::NetworkReachability::ReachableViaCarrierDataNetwork;
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case Platform::NetworkReachability::ReachableViaLocalAreaNetwork: break;
    }
    return Corvane::Core::NetworkReachability::ReachableViaLocalAreaNetwork;
}

namespace {

/// Events the attribution SDK keeps in memory until it has started.
constexpr int AttributionQueueSize = 500;

// The setting is looked for before it is read, so a build without it gets no template at all.
std::optional<std::string> InviteTemplateId()
{
    const auto settings = Platform::Find<Platform::Settings>();
    if (!settings || !settings->Has("AppInviteOneLinkId"))
        return std::nullopt;
    return Constants::Marketing::AppInviteOneLinkID();
}

} // namespace

// Any environment other than production gets the development id.
std::string CorvaneService::AppIdFor(Core::Environment environment)
{
    return environment == Core::Environment::Production ? Constants::ProdCorvaneAppId() : Constants::DevCorvaneAppId();
}

// The app id is set before the body runs because both the attribution settings and the container
// settings are built from it.
CorvaneService::CorvaneService(CorvaneServiceOptions options) : _appId(AppIdFor(options.Environment))
{
    using namespace Corvane::Metrics::UserAcquisition;
    AppsFlyerSettings::Builder attribution(AppsFlyerApp::DevKey(), std::string(AppsFlyerApp::AppId),
                                           AppsFlyerApp::IsDebug, AttributionQueueSize, true);
    attribution.OneLinkTemplateID = InviteTemplateId();
    attribution.CorvaneGameId = _appId;
    attribution.GameBundleVersion = std::to_string(options.BuildNumber);
    // The handler is stored in settings that this service itself keeps, so a strong reference
    // would form a cycle and the service would never be freed. A deep link that arrives after the
    // service has ended finds the handle empty and is ignored.
    attribution.DeeplinkEventHandler =
        [handle = Handle<CorvaneService>(this)](const AttributionDeepLinkEventArgs& arguments) {
            if (const auto self = handle.Lock())
                self->DeeplinkEventHandler(arguments);
        };
    _attributionSettings = attribution.Build();

    Vsk::Builder builder(Corvane::Core::VskSettings(_appId, options.Version));
    // Each package comes after its prerequisites, so the container initialises them in a fixed order; the
    // analytics package's log registration comes first, so that its metrics go to the remote log.
    builder.Register<Corvane::Metrics::Analytics::VskDependencyMetricsAnalyticsServicesLog>();
    builder.Register<Corvane::Services::Track::VskDependencyServicesTrack>();
    builder.Register<Corvane::Services::VskDependencyServicesDravex>();
    builder.Register<Corvane::Core::VskDependencyCoreUtilNovum>();
    builder.Register<Corvane::Core::VskDependencyCoreNetNovum>();
    builder.Register<Corvane::Metrics::Analytics::VskDependencyMetricsAnalytics>();
    builder.Register<Corvane::Services::VskDependencyServicesCompliance>();
    builder.Register<VskDependencyMetricsUserAcquisitionNovum>();
    builder.Register<VskDependencyMetricsUserAcquisitionAnalyticsNovum>();
    // The identity and messaging clients, last, with the account sign-in package on them, its second version's
    // flow wrapped for attribution. The package is built whole but drives nothing: only its flow context follows
    // the service client's authentication failures.
    builder.Register<Corvane::Services::VskDependencyServicesIdentity>();
    builder.Register<Corvane::Services::VskDependencyServicesMessaging>();
    builder.Register<Corvane::Metrics::UserAcquisition::VskDependencyUserAcquisitionAuthentication>();

    // A check supplied in the options takes precedence over the host's own.
    auto reachability = options.Reachability ? std::move(options.Reachability) : &CheckInternetReachability;
    // A factory is used instead of a finished object because the network status needs the settings
    // and the dispatcher, which come from the container being built.
    builder.SetFactory<Corvane::Core::NetStatusBase>(
        [reachability](Vsk::Initializer& vsk) -> std::shared_ptr<Corvane::Core::NetStatusBase> {
            return New<Corvane::Core::ReachabilityNetStatus>(reachability, *vsk.Get<Corvane::Core::NetSettings>(),
                                                             vsk.Get<Corvane::Core::ThreadDispatcherBase>());
        });
    if (options.DeviceInfo)
        builder.Set<Corvane::Core::DeviceInfoBase>(options.DeviceInfo);
    // The same settings object stays in the member, so the service and the container share one
    // instance.
    builder.Set<AppsFlyerSettings>(_attributionSettings);
    // Runs after all of this constructor's own registrations and before the build, the last point
    // at which the builder can still be changed.
    if (options.Customize)
        options.Customize(builder);

    // The calls below go through getters that read this member, so none of them can move above the
    // build.
    _vsk = builder.Build(true);
    _heartBeat = ThreadDispatcher()->GenerateHeartBeat();
    NetStatus()->StartPeriodicCheck();
    _preferences = New<Corvane::Core::NovumPreferences>();
}

CorvaneService::~CorvaneService()
{
    // Disposed explicitly because the getters hand out shared pointers: a caller may still hold a
    // service, and releasing the container alone would not end it.
    _vsk->Dispose();
}

// Gives the service client a new session for this account. The vyid serves as both account id and
// player id, while the game's own user id is passed as text, so 42 becomes "42".
void CorvaneService::Login(std::int64_t vyid, std::string token, std::int64_t userId)
{
    auto session = New<ServiceSession>("", Corvane::Services::Vyid(vyid), Corvane::Core::Snid::Pellacor,
                                       Corvane::Services::Snuid(std::to_string(userId)), std::nullopt);
    // The token is given the latest possible date, so the session does not treat it as expired; a
    // new token comes with another Login.
    session->SetToken(std::move(token), DateTime::MaxValue());
    session->SetPlayerId(Corvane::Services::Pid(vyid));
    // The session is handed over last, so the client does not see it without its token and player
    // id.
    ServicesCommon()->SetSession(std::move(session));
}

void CorvaneService::EnableUAPackage()
{
    Logger::Info("[CorvaneService]::EnableUAPackage");
    // Does nothing when the container has no tracker.
    if (const auto tracker = UATracker())
        tracker->Enable();
}

void CorvaneService::DeeplinkEventHandler(
    const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs& arguments)
{
    Logger::Info("[CorvaneService]::DeeplinkEventHandler");
    // With no listener the link is only logged. It is not kept for later, so whoever needs deep
    // links has to subscribe before they arrive.
    if (_deepLinkReceived.HasListeners())
        _deepLinkReceived.Raise(arguments);
}

std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>
CorvaneService::ComplianceRemoteConfigProvider() const
{
    return _vsk->Get<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>();
}

std::shared_ptr<Corvane::Metrics::UserAcquisition::UATrackerBase> CorvaneService::UATracker() const
{
    return _vsk->Get<Corvane::Metrics::UserAcquisition::UATrackerBase>();
}

// Tells listeners that the game server has accepted the player; it neither reads nor changes the
// session set by Login.
void CorvaneService::GameServerLogin()
{
    if (_authenticated.HasListeners())
        _authenticated.Raise();
}

std::shared_ptr<Corvane::Services::ServiceClientBase> CorvaneService::ServicesCommon() const
{
    return _vsk->Get<Corvane::Services::ServiceClientBase>();
}

std::shared_ptr<Corvane::Services::ServicesSettings> CorvaneService::ServicesSettings() const
{
    return _vsk->Get<Corvane::Services::ServicesSettings>();
}

std::shared_ptr<Corvane::Core::ThreadDispatcherBase> CorvaneService::ThreadDispatcher() const
{
    return _vsk->Get<Corvane::Core::ThreadDispatcherBase>();
}

std::shared_ptr<Corvane::Core::WebClientBase> CorvaneService::WebClient() const
{
    return _vsk->Get<Corvane::Core::WebClientBase>();
}

std::shared_ptr<Corvane::Core::NetStatusBase> CorvaneService::NetStatus() const
{
    return _vsk->Get<Corvane::Core::NetStatusBase>();
}

Corvane::Services::Vyid CorvaneService::Vyid() const
{
    const auto session = ServicesCommon()->Session();
    // Before a login there may be no session, and callers then get a default-constructed identity
    // instead of a null access.
    return session ? session->Vyid() : Corvane::Services::Vyid();
}

std::shared_ptr<Corvane::Services::LogServiceBase> CorvaneService::LogService() const
{
    return _vsk->Get<Corvane::Services::LogServiceBase>();
}

std::shared_ptr<Corvane::Services::LogServiceAppender> CorvaneService::LogServiceAppender() const
{
    return _vsk->Get<Corvane::Services::LogServiceAppender>();
}

std::shared_ptr<Corvane::Services::Track::TrackServiceBase> CorvaneService::TrackService() const
{
    return _vsk->Get<Corvane::Services::Track::TrackServiceBase>();
}

std::shared_ptr<Corvane::Services::DravexServiceBase> CorvaneService::DravexService() const
{
    return _vsk->Get<Corvane::Services::DravexServiceBase>();
}

std::shared_ptr<Corvane::Services::CompliancePinCacheBase> CorvaneService::CompliancePinCache() const
{
    return _vsk->Get<Corvane::Services::CompliancePinCacheBase>();
}

std::shared_ptr<Corvane::Services::MessagingServiceBase> CorvaneService::MessagingService() const
{
    return _vsk->Get<Corvane::Services::MessagingServiceBase>();
}

std::shared_ptr<Corvane::Services::Track::BatchedTrackServiceBase> CorvaneService::BatchedTrackService() const
{
    return _vsk->Get<Corvane::Services::Track::BatchedTrackServiceBase>();
}

std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsServiceBase> CorvaneService::AnalyticsService() const
{
    return _vsk->Get<Corvane::Metrics::Analytics::AnalyticsServiceBase>();
}

std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsSettings> CorvaneService::AnalyticsSettings() const
{
    return _vsk->Get<Corvane::Metrics::Analytics::AnalyticsSettings>();
}

std::shared_ptr<Corvane::Core::DeviceInfoBase> CorvaneService::DeviceInfo() const
{
    return _vsk->Get<Corvane::Core::DeviceInfoBase>();
}

// Takes the part between the first and second underscore of the locale. In "en_US" the separator
// is at 2 and there is no second one, so the rest, "US", is returned.
std::string CorvaneService::GetCountry() const
{
    const std::string locale = DeviceInfo() ? DeviceInfo()->LocaleCode() : std::string();
    const std::size_t separator = locale.find('_');
    // A locale without an underscore, such as "en", names no country, and neither does the empty
    // text used when there is no device info. Both give an empty string, which callers have to
    // expect.
    if (separator == std::string::npos)
        return std::string();
    const std::size_t end = locale.find('_', separator + 1);
    // For "en_US_POSIX" the underscores are at 2 and 5, so the length is 5 - 2 - 1 = 2 and the
    // result is again "US".
    return locale.substr(separator + 1, end == std::string::npos ? std::string::npos : end - separator - 1);
}

} // namespace Quadrel::Core
