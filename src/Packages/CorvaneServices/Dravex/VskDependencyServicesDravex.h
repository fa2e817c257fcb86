#pragma once

#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

namespace Corvane::Services {

/// Registers the experiment client on the common service package.
class VskDependencyServicesDravex
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "AnalyticsDravex";
        static constexpr std::string_view Name = "Dravex";
        static constexpr std::string_view Description = "The Dravex Analytics Feature";
        static constexpr std::string_view CategoryId = "Analytics";
        static constexpr std::string_view CodeExampleUrl = "";
        static constexpr int Priority = 80;
        static constexpr bool IsVisible = true;
        static const std::vector<std::string> FeatureDependencies;
    };
    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Vsk.Services.Dravex";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Services
