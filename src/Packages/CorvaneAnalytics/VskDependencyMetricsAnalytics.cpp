#include "Packages/CorvaneAnalytics/VskDependencyMetricsAnalytics.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/Adapters/VskLogServiceAdapter.h"
#include "Packages/CorvaneAnalytics/AnalyticsService.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Stopwatch.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Corvane::Metrics::Analytics {

using Core::Vsk;

void VskDependencyMetricsAnalytics::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<AnalyticsSettings>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<Core::VskSettings>();
        return AnalyticsSettings::Builder(settings->AppId(), settings->AppVersion(), vsk.Get<Core::DeviceInfoBase>())
            .Build();
    });
    vskBuilder.SetFactory<SharedState>([](Vsk::Initializer& vsk) {
        return New<SharedState>(vsk.Get<AnalyticsSettings>(), vsk.Get<Services::Track::TrackServiceBase>(),
                                vsk.Get<Core::PreferencesBase>(), vsk.Get<Core::DeviceInfoBase>());
    });
    vskBuilder.SetFactory<AnalyticsHooks>([](Vsk::Initializer&) { return New<AnalyticsHooks>(); });
    vskBuilder.SetFactory<AnalyticsHooksBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<AnalyticsHooksBase> { return vsk.Get<AnalyticsHooks>(); });
    vskBuilder.SetFactory<AnalyticsSampler>([](Vsk::Initializer& vsk) {
        const auto settings = vsk.Get<AnalyticsSettings>();
        return New<AnalyticsSampler>(!settings || settings->TrackNonCritical);
    });
    vskBuilder.SetFactory<AnalyticsSamplerBase>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<AnalyticsSamplerBase> { return vsk.Get<AnalyticsSampler>(); });
    vskBuilder.SetFactory<AnalyticsTelemetry>([](Vsk::Initializer& vsk) {
        const auto state = vsk.Get<SharedState>();
        const auto settings = state ? state->Settings : nullptr;
        auto telemetry = New<AnalyticsTelemetry>(settings ? settings->Telemetry : TelemetrySettings{}, state,
                                                 state ? state->TrackService : nullptr,
                                                 [watch = Stopwatch::StartNew()] { return watch.Elapsed(); });
        telemetry->SetHooks(vsk.Get<AnalyticsHooks>());
        if (state && state->LogServiceFacade())
            telemetry->UseLogService(
                state->LogServiceFacade(),
                [weak = std::weak_ptr<SharedState>(state)](Adapters::LogBuilderBase& builder, GamePhase phase,
                                                           std::string_view userData) {
                    if (const auto shared = weak.lock())
                        shared->FillBuilder(builder, phase, userData);
                },
                settings->LogServiceAnalyticsRequired);
        return telemetry;
    });
    vskBuilder.SetFactory<AnalyticsServiceBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<AnalyticsServiceBase> {
        return New<AnalyticsService>(
            AnalyticsService::Collaborators{.State = vsk.Get<SharedState>(),
                                            .Hooks = vsk.Get<AnalyticsHooks>(),
                                            .Sampler = vsk.Get<AnalyticsSampler>(),
                                            .Telemetry = vsk.Get<AnalyticsTelemetry>(),
                                            .ServiceClient = vsk.Get<Services::ServiceClientBase>(),
                                            .Lifecycle = vsk.Get<Core::IApplicationLifecycleConsumer>(),
                                            .DeviceInfo = vsk.Get<Core::DeviceInfoBase>()});
    });
    // The player's first sign-in of the run authenticates the analytics service, once.
    vskBuilder.AddDecorator<AnalyticsServiceBase>(
        [](Vsk::Initializer& vsk, std::shared_ptr<AnalyticsServiceBase> service) {
            const auto client = vsk.Get<Services::ServiceClientBase>();
            if (!client || !service)
                return service;
            // Once: the listener ends its own scope, which the container owns through its dispose callback.
            const auto untilReady = std::make_shared<Subscriptions>();
            untilReady->Add(client->Ready(), service.get(),
                            [weakClient = std::weak_ptr(client), weakService = std::weak_ptr(service),
                             once = std::weak_ptr(untilReady)] {
                                const auto readyClient = weakClient.lock();
                                if (!readyClient)
                                    return;
                                if (const auto scope = once.lock())
                                    scope->Clear();
                                const auto session = readyClient->Session();
                                if (const auto analytics = weakService.lock())
                                    analytics->OnUserAuthenticated(session ? session->Snid() : Core::Snid::Anonymous);
                            });
            vsk.OnDispose<AnalyticsServiceBase>([untilReady] { untilReady->Clear(); });
            return service;
        });
    vskBuilder.AddDecorator<AnalyticsServiceBase>(
        [](Vsk::Initializer& vsk, std::shared_ptr<AnalyticsServiceBase> service) {
            const auto heartBeat = vsk.Get<Core::IHeartBeat>();
            if (!heartBeat || !service)
                return service;
            // Held by the container through its dispose callback, not by a scope: the heartbeat may beat on a
            // dispatcher's own thread.
            const auto beats = std::make_shared<Subscription>(
                heartBeat->HeartBeat().AddUntilRemoved(service.get(), [weak = std::weak_ptr(service)] {
                    if (const auto analytics = weak.lock())
                        analytics->OnHeartBeat();
                }));
            vsk.OnDispose<AnalyticsServiceBase>([beats] { beats->Reset(); });
            return service;
        });
}

void VskDependencyMetricsAnalyticsServicesLog::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.AddDecorator<AnalyticsSettings>(
        [](Vsk::Initializer& vsk, std::shared_ptr<AnalyticsSettings> settings) -> std::shared_ptr<AnalyticsSettings> {
            if (!settings || settings->LogServiceFacade)
                return settings;
            AnalyticsSettings::Builder builder(settings);
            builder.LogServiceFacade = New<Adapters::VskLogServiceAdapter>(
                vsk.Get<Services::LogServiceBase>(), Adapters::VskLogServiceAdapter::DefaultBatchLimit);
            return builder.Build();
        });
}

} // namespace Corvane::Metrics::Analytics
