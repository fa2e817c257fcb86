#pragma once

#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"
#include "Packages/CorvaneServices/Dravex/VskDependencyServicesDravex.h"

namespace Corvane::Services::Track {

/// Registers the tracking package: the batched service (as `BatchedTrackService`, `BatchedTrackServiceBase` and
/// `TrackServiceBase`, one object) over the direct client, its three lane storages under the device's data folder,
/// the app-load id provider, the hooks, the tracking heartbeat and the auto-collection switches.
class VskDependencyServicesTrack
    : public Core::Vsk::DependencyOn<Core::VskDependencyCoreNet, Core::VskDependencyCorePlatform,
                                     Core::VskDependencyCoreUtil, VskDependencyServicesCommon,
                                     VskDependencyServicesDravex>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct FeatureInfo
    {
        static constexpr std::string_view Id = "Track";
        static constexpr std::string_view Name = "Track";
        static constexpr std::string_view Description = "The Track Feature";
        static constexpr std::string_view CategoryId = "";
        static constexpr int Priority = 0;
        static constexpr bool IsVisible = false;
    };
    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Vsk.Services.Track";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Services::Track
