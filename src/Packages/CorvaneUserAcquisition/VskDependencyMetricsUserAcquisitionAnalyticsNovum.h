#pragma once

#include "Packages/CorvaneAnalytics/VskDependencyMetricsAnalytics.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionNovum.h"

namespace Corvane::Metrics::UserAcquisition {

/// Joins user acquisition to the automatic analytics: the gameplay milestones that the analytics hooks announce
/// (level up, first-time experience, tutorial, game actions the partners know, sign-in) reach the tracker. The
/// analytics service itself is returned unchanged.
class VskDependencyMetricsUserAcquisitionAnalyticsNovum
    : public Core::Vsk::DependencyOn<Analytics::VskDependencyMetricsAnalytics, VskDependencyMetricsUserAcquisitionNovum>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Metrics.UserAcquisition.Analytics.Novum";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Metrics::UserAcquisition
