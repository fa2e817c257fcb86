/*
 * Registers the factories and decorators from which the container builds the user-acquisition
 * tracker and its collaborators. The factories take their dependencies from the container when
 * they run, so their order in Init does not have to follow the dependency order. Two decorators
 * leave the tracker itself as it is and only subscribe it to application pauses and to service
 * readiness. The attribution settings decide whether a partner strategy and its wrapper exist, and
 * one shared test keeps those decisions in step.
 */
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionNovum.h"

#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerTrackerStrategy.h"
#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackService.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Packages/CorvaneUserAcquisition/UALogger.h"
#include "Packages/CorvaneUserAcquisition/UARemoteConfigProvider.h"
#include "Packages/CorvaneUserAcquisition/UATracker.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Corvane::Metrics::UserAcquisition {

using Core::Vsk;

// A vector of strings cannot be a constexpr static member here, unlike its neighbours in
// FeatureInfo, so it needs this single out-of-class definition.
const std::vector<std::string> VskDependencyMetricsUserAcquisitionNovum::FeatureInfo::FeatureDependencies = {"Track"};

namespace {

// Gives an empty string when the container holds no core settings, so callers need no null check.
std::string AppVersion(Vsk::Initializer& vsk)
{
    const auto settings = vsk.Get<Core::VskSettings>();
    return settings ? settings->AppVersion() : std::string();
}

// Falls back to Production when there are no tracker settings.
Services::DravexEnvironment Environment(Vsk::Initializer& vsk)
{
    const auto settings = vsk.Get<UATrackerSettings>();
    return settings ? settings->DravexEnvironment : Services::DravexEnvironment::Production;
}

// True when the settings are absent as well as when they ask for the partner to be disabled. A
// false result therefore also tells the caller that settings exist, which the strategy factory
// relies on.
bool AttributionOff(Vsk::Initializer& vsk)
{
    const auto settings = vsk.Get<AppsFlyerSettings>();
    return !settings || settings->ShouldDisableAppsFlyer;
}

} // namespace

void VskDependencyMetricsUserAcquisitionNovum::Init(Vsk::Builder& vskBuilder)
{
    // The facade sets the attribution settings; without them there is no attribution partner.
    vskBuilder.SetFactory<AppsFlyerSettings>([](Vsk::Initializer&) { return nullptr; });
    // These default settings carry only the application version as the bundle version; everything
    // else stays as the builder starts it.
    vskBuilder.SetFactory<UATrackerSettings>([](Vsk::Initializer& vsk) {
        UATrackerSettings::Builder builder;
        builder.GameBundleVersion = AppVersion(vsk);
        return builder.Build();
    });
    // Null by default: resolving this adapter or the next one yields nothing unless another
    // registration supplies it.
    vskBuilder.SetFactory<SKAdConversionValueAdapterBase>([](Vsk::Initializer&) { return nullptr; });
    vskBuilder.SetFactory<IMMPToggleConfigAdapterBase>([](Vsk::Initializer&) { return nullptr; });
    // Builds the tracker from whatever the container resolves at that moment. The strategy list is
    // handed over by value, and a missing list becomes an empty one, so the tracker never receives
    // a null list.
    vskBuilder.SetFactory<UATrackerBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<UATrackerBase> {
        const auto preferences = vsk.Get<Core::PreferencesBase>();
        const auto settings = vsk.Get<UATrackerSettings>();
        const auto trackService = vsk.Get<ExternalFacades::TrackServiceBase>();
        const auto deviceInfo = vsk.Get<Core::DeviceInfoBase>();
        const auto dravex = vsk.Get<Services::DravexServiceBase>();
        const auto strategies = vsk.Get<TrackerStrategyList>();
        return New<UATracker>(preferences, true, settings, trackService, deviceInfo, dravex,
                              strategies ? *strategies : TrackerStrategyList());
    });
    // The app's pauses reach the tracker.
    vskBuilder.AddDecorator<UATrackerBase>([](Vsk::Initializer& vsk, std::shared_ptr<UATrackerBase> tracker) {
        // If either the lifecycle or the tracker is missing, no subscription is made and the
        // tracker passes through, possibly as null.
        const auto lifecycle = vsk.Get<Core::IApplicationLifecycleConsumer>();
        if (!lifecycle || !tracker)
            return tracker;
        // Ended with the container, which owns the scope through its dispose callback.
        const auto pauses = std::make_shared<Subscriptions>();
        // The listener holds the container weakly and asks it for the tracker at each change, so a
        // subscription does not extend the life of either. The flag picks the call: true reports a
        // pause, false a resume.
        pauses->Add(lifecycle->Paused(), [weak = std::weak_ptr(vsk.shared_from_this())](bool paused) {
            const auto initializer = weak.lock();
            const auto current = initializer ? initializer->Get<UATrackerBase>() : nullptr;
            if (!current)
                return;
            if (paused)
                current->OnApplicationPaused();
            else
                current->OnApplicationResumed();
        });
        // Capturing the scope here is what keeps it alive once the decorator has returned.
        vsk.OnDispose<UATrackerBase>([pauses] { pauses->Clear(); });
        return tracker;
    });
    // The tracking session starts when the service client is first ready.
    vskBuilder.AddDecorator<UATrackerBase>([](Vsk::Initializer& vsk, std::shared_ptr<UATrackerBase> tracker) {
        // Without a service client no session start is arranged here, and the tracker is returned
        // as it came.
        const auto client = vsk.Get<Services::ServiceClientBase>();
        if (!client || !tracker)
            return tracker;
        // Once: the listener ends its own scope, which the container owns through its dispose callback.
        const auto untilReady = std::make_shared<Subscriptions>();
        // The listener refers to its own scope weakly: a shared pointer would make the scope and
        // the listener inside it own each other.
        untilReady->Add(client->Ready(),
                        [once = std::weak_ptr(untilReady), weak = std::weak_ptr(vsk.shared_from_this())] {
                            // The scope is cleared before the session starts, so a later readiness
                            // signal does not start a second one through this listener.
                            if (const auto scope = once.lock())
                                scope->Clear();
                            const auto initializer = weak.lock();
                            if (const auto current = initializer ? initializer->Get<UATrackerBase>() : nullptr)
                                current->StartTrackingSession();
                        });
        // Covers the case where the container is disposed before the client ever becomes ready.
        // After a first readiness the scope is already empty.
        vsk.OnDispose<UATrackerBase>([untilReady] { untilReady->Clear(); });
        return tracker;
    });
    // The list starts empty; partners are added by decorators such as the one further down.
    vskBuilder.SetFactory<TrackerStrategyList>(
        [](Vsk::Initializer&) { return std::make_shared<TrackerStrategyList>(); });
    // Wraps the tracking service in this package's own facade, which the tracker and the partner
    // strategy both receive.
    vskBuilder.SetFactory<ExternalFacades::TrackServiceBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<ExternalFacades::TrackServiceBase> {
            return New<ExternalFacades::TrackService>(vsk.Get<Services::Track::TrackServiceBase>());
        });
    vskBuilder.SetFactory<AppsFlyerTrackerStrategy>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<AppsFlyerTrackerStrategy> {
            // This guard has to stay ahead of the lines below, which dereference the attribution
            // settings without a null check of their own.
            if (AttributionOff(vsk))
                return nullptr;
            const auto settings = vsk.Get<AppsFlyerSettings>();
            const auto vskSettings = vsk.Get<Core::VskSettings>();
            // Fills in the game id only where none was set, so an explicit value wins. The write
            // goes to the settings object obtained from the container, not to a local copy, and
            // has to happen before the strategy receives it.
            if (!settings->GameId && vskSettings)
                settings->GameId = vskSettings->AppId();
            // The version follows the same rule: an explicit value is kept, and the core settings
            // serve as the fallback.
            if (!settings->GameVersion && vskSettings)
                settings->GameVersion = vskSettings->AppVersion();
            return New<AppsFlyerTrackerStrategy>(vsk.Get<ExternalFacades::TrackServiceBase>(),
                                                 vsk.Get<Core::DeviceInfoBase>(), settings,
                                                 vsk.Get<AppsFlyerWrapperBase>());
        });
    vskBuilder.SetFactory<AppsFlyerWrapperBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<AppsFlyerWrapperBase> {
        // Uses the same test as the strategy factory, so the strategy is not built with a wrapper
        // that was switched off.
        if (AttributionOff(vsk))
            return nullptr;
        return New<AppsFlyerWrapper>(vsk.Get<UAComplianceRemoteConfigProvider>());
    });
    // Adds the partner strategy to the list the tracker will drive.
    vskBuilder.AddDecorator<TrackerStrategyList>(
        [](Vsk::Initializer& vsk, std::shared_ptr<TrackerStrategyList> strategies) {
            // Returning early keeps a null strategy out of the list, since the strategy factory
            // gives null under the same condition.
            if (AttributionOff(vsk))
                return strategies;
            // Extends a copy, so the list that was passed in keeps its contents. A list holding
            // one strategy comes back as a new list of two, with the partner last; a null list
            // comes back with the partner alone.
            auto extended = std::make_shared<TrackerStrategyList>(strategies ? *strategies : TrackerStrategyList());
            extended->push_back(vsk.Get<AppsFlyerTrackerStrategy>());
            return extended;
        });
    // Environment and version are read when the provider is built; with no settings at all it gets
    // Production and an empty version.
    vskBuilder.SetFactory<UARemoteConfigProvider>([](Vsk::Initializer& vsk) {
        return New<UARemoteConfigProvider>(vsk.Get<Services::DravexServiceBase>(), Environment(vsk),
                                           vsk.Get<Core::DeviceInfoBase>(), AppVersion(vsk));
    });
    // Takes the same inputs as the provider above and, in addition, the preferences.
    vskBuilder.SetFactory<UAComplianceRemoteConfigProvider>([](Vsk::Initializer& vsk) {
        return New<UAComplianceRemoteConfigProvider>(vsk.Get<Services::DravexServiceBase>(),
                                                     vsk.Get<Core::PreferencesBase>(), Environment(vsk),
                                                     vsk.Get<Core::DeviceInfoBase>(), AppVersion(vsk));
    });
    // The bundle version is optional inside settings that may themselves be missing; both cases
    // end as an empty string.
    vskBuilder.SetFactory<UALogger>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<UATrackerSettings>();
        return New<UALogger>(vsk.Get<UARemoteConfigProvider>(), vsk.Get<Services::LogServiceBase>(),
                             vsk.Get<Core::DeviceInfoBase>(),
                             settings ? settings->GameBundleVersion.value_or(std::string()) : std::string());
    });
}

} // namespace Corvane::Metrics::UserAcquisition
