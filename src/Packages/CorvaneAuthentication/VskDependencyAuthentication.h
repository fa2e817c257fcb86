#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"
#include "Packages/CorvaneServices/Identity/VskDependencyServicesIdentity.h"
#include "Packages/CorvaneServices/Messaging/VskDependencyServicesMessaging.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"

#include <array>
#include <string_view>

namespace Corvane::Authentication {

/// Registers the account sign-in package: its settings with callbacks that answer without the player, the account
/// and shared sign-in token stores on sealed preferences, the flow tracking, the empty list of login channels, the
/// sign-in flows of both versions (only the second version's context follows the service client's authentication
/// failures) and their migration flows. The container builds them all at start-up; the game drives none of their
/// operations.
class VskDependencyAuthentication
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, Core::VskDependencyCoreUtil,
                                     Services::VskDependencyServicesCommon, Services::VskDependencyServicesIdentity,
                                     Services::VskDependencyServicesMessaging,
                                     Services::Track::VskDependencyServicesTrack>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Authentication";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "AuthenticationCore";
        static constexpr std::string_view Name = "Core Authentication";
        static constexpr std::string_view Description = "The Core Authentication Feature";
        static constexpr std::string_view CategoryId = "Authentication";
        static constexpr std::array<std::string_view, 3> FeatureDependencies{"Identities", "Messaging", "Track"};
        static constexpr int Priority = 100;
        static constexpr bool IsVisible = true;
        static constexpr std::string_view CodeExampleUrl = "https://docs.corvane.example/authentication/examples";
    };
};

} // namespace Corvane::Authentication
