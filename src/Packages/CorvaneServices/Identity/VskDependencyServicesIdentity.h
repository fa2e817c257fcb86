#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <string_view>

namespace Corvane::Services {

/// Registers the identity client on the common service package.
class VskDependencyServicesIdentity : public Core::Vsk::DependencyOn<VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;

    struct PackageInfo
    {
        static constexpr std::string_view PackageName = "Corvane.Vsk.Services.Identity";
        static constexpr std::string_view PackageVersion = "2025.1.0";
    };
};

} // namespace Corvane::Services
