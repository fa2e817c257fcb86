#pragma once

#include "Packages/CorvaneCore/Util/Version.h"

#include <string>
#include <vector>

namespace Corvane::Core {

struct PackageVersionIdentifier
{
    Version Version;
    /// The package's two-letter identifier.
    std::string Id;
};

/// The kit's version and the versions of its packages, as the analytics service reports them.
class ReleaseInfo
{
public:
    Version VskVersion;

    const std::vector<PackageVersionIdentifier>& Packages() const { return _packages; }
    void AddPackage(PackageVersionIdentifier package) { _packages.push_back(std::move(package)); }

    /// "2025-1-0": major, minor and build, an absent part as -1.
    std::string VersionStatString() const;
    /// "AN-2025.1.0;CQ-2025.1.0": the packages sorted by identifier. Sorts the stored list.
    std::string PackageStatString();

private:
    std::vector<PackageVersionIdentifier> _packages;
};

} // namespace Corvane::Core
