#pragma once

#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"

namespace Corvane::Services {

/// Registers the remote log: the batched log service over the direct sender, with the two file storages in which
/// entries wait ("logCalls" and "queuedCalls" under the app's data folder).
class VskDependencyServicesLog
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, Core::VskDependencyCoreUtil,
                                     VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "AnalyticsLogging";
        static constexpr std::string_view Name = "Logging";
        static constexpr std::string_view Description = "The Logging Analytics Feature";
        static constexpr std::string_view CategoryId = "Analytics";
        static constexpr std::string_view CodeExampleUrl = "";
        static constexpr int Priority = 70;
        static constexpr bool IsVisible = true;
        static const std::vector<std::string> FeatureDependencies;
    };
    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Vsk.Services.Log";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Services
