#pragma once

#include "Packages/CorvaneCore/Util/Version.h"

#include <optional>
#include <string>
#include <string_view>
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

/// What a package tells of itself: the full name of its descriptor class and its version texts.
struct PackageDescriptor
{
    std::string ClassFullName;
    std::optional<std::string> PackageVersion;
    std::optional<std::string> ReleaseVersion;
};

/// The two-letter identifiers of the maker's packages, by descriptor class.
class PackageDataManager
{
public:
    static std::optional<std::string> GetPackageId(std::string_view className);
    static std::vector<std::pair<std::string, std::string>> GetPackageNamesAndIds();
};

/// Assembles the release information from the descriptors that the packages linked into the program registered.
class VskReleaseInfo
{
public:
    static constexpr Version CurrentVskVersion{2025, 1, 0, -1};

    /// Called once by each package, at start-up, before `GetInfo`.
    static void RegisterPackage(PackageDescriptor descriptor);

    /// Lists each registered package that has an identifier and a valid version; the kit's version is the highest
    /// release version among them, or `CurrentVskVersion` when none gives one.
    static ReleaseInfo GetInfo();
};

} // namespace Corvane::Core
