#pragma once

#include "Packages/CorvaneCore/Modules/VskDependencyCoreNet.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services {

/// Registers the common service package: the environment, the settings, the one service client and the JWT login
/// provider, on which every other service package builds.
class VskDependencyServicesCommon
    : public Core::Vsk::DependencyOn<Core::VskDependencyCoreNet, Core::VskDependencyCorePlatform,
                                     Core::VskDependencyCoreUtil>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "ServicesCommon";
        static constexpr std::string_view Name = "ServicesCommon";
        static constexpr std::string_view Description = "The ServicesCommon Feature";
        static constexpr std::string_view CategoryId = "";
        static constexpr std::string_view CodeExampleUrl = "";
        static constexpr int Priority = 0;
        static constexpr bool IsVisible = false;
        static const std::vector<std::string> FeatureDependencies;
    };
};

} // namespace Corvane::Services
