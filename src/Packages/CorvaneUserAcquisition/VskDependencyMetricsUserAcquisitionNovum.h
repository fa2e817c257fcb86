#pragma once

#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"
#include "Packages/CorvaneServices/Dravex/VskDependencyServicesDravex.h"
#include "Packages/CorvaneServices/Log/VskDependencyServicesLog.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"
#include "Packages/CorvaneUserAcquisition/TrackerStrategyBase.h"

#include <vector>

namespace Corvane::Metrics::UserAcquisition {

/// The partners the tracker drives, in order.
using TrackerStrategyList = std::vector<std::shared_ptr<TrackerStrategyBase>>;

/// Registers the user-acquisition package: the tracker with its attribution strategy and SDK wrapper (unless the
/// attribution settings switch the partner off), the facade over the tracking service, the remote configuration
/// providers and the package's log. The tracker starts its session at the service client's first readiness and
/// hears the app's pauses. The facade sets the `AppsFlyerSettings` instance.
class VskDependencyMetricsUserAcquisitionNovum
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, Core::VskDependencyCoreUtil,
                                     Services::Track::VskDependencyServicesTrack, Services::VskDependencyServicesDravex,
                                     Services::VskDependencyServicesLog>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "UserAcquisition";
        static constexpr std::string_view Name = "User Acquisition";
        static constexpr std::string_view Description = "The User Acquisition Analytics Feature";
        static constexpr std::string_view CategoryId = "Analytics";
        static constexpr int Priority = 90;
        static constexpr bool IsVisible = true;
        static const std::vector<std::string> FeatureDependencies;
    };
    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Metrics.UserAcquisition";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Metrics::UserAcquisition
