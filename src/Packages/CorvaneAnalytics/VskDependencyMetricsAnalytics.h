#pragma once

#include "Packages/CorvaneServices/Log/VskDependencyServicesLog.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"

namespace Corvane::Metrics::Analytics {

/// Registers the automatic analytics package: its settings, the shared state, the hooks, the sampler, the
/// telemetry and the service (as `AnalyticsServiceBase`), which hears of the player's first sign-in from the
/// service client and beats with the kit's heartbeat.
class VskDependencyMetricsAnalytics
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, Core::VskDependencyCoreUtil,
                                     Services::VskDependencyServicesCommon, Services::Track::VskDependencyServicesTrack>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "AnalyticsAnalytics";
        static constexpr std::string_view Name = "Analytics";
        static constexpr std::string_view Description = "The Analytics Feature";
        static constexpr std::string_view CategoryId = "Analytics";
        static constexpr std::array<std::string_view, 2> FeatureDependencies{"Logging", "Track"};
        static constexpr int Priority = 100;
        static constexpr bool IsVisible = true;
        static constexpr std::string_view CodeExampleUrl = "https://docs.corvane.example/analytics/examples";
    };
    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Metrics.Analytics";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

/// Puts the remote log under the analytics package: the settings get a log-service facade over the kit's log
/// service, unless they already have one, so that load times, crashes and the performance figures go there.
class VskDependencyMetricsAnalyticsServicesLog
    : public Core::Vsk::DependencyOn<VskDependencyMetricsAnalytics, Services::VskDependencyServicesLog>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Metrics.Analytics.Services.Log";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Metrics::Analytics
