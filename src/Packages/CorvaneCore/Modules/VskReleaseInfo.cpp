#include "Packages/CorvaneCore/Modules/VskReleaseInfo.h"

#include "Packages/CorvaneCore/Modules/PackageDataManager.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Corvane::Core {

namespace {

struct Registry
{
    std::mutex Mutex;
    std::vector<PackageDescriptor> Packages{{"Corvane.Core.PackageInfo", "2025.1.0", std::nullopt}};
};

Registry& Registered()
{
    static Registry registry;
    return registry;
}

} // namespace

void VskReleaseInfo::RegisterPackage(PackageDescriptor descriptor)
{
    const std::scoped_lock lock(Registered().Mutex);
    if (std::ranges::none_of(Registered().Packages, [&](const PackageDescriptor& known) {
            return known.ClassFullName == descriptor.ClassFullName;
        }))
        Registered().Packages.push_back(std::move(descriptor));
}

ReleaseInfo VskReleaseInfo::GetInfo()
{
    std::vector<PackageDescriptor> packages;
    {
        const std::scoped_lock lock(Registered().Mutex);
        packages = Registered().Packages;
    }
    ReleaseInfo info;
    std::set<Version> versions;
    for (const PackageDescriptor& package : packages) {
        const auto id = PackageDataManager::GetPackageId(package.ClassFullName);
        std::optional<Version> packageVersion;
        if (id && package.PackageVersion) {
            packageVersion = Version::TryParse(*package.PackageVersion);
            if (packageVersion)
                info.AddPackage({*packageVersion, *id});
        }
        std::optional<Version> release =
            package.ReleaseVersion ? Version::TryParse(*package.ReleaseVersion) : std::nullopt;
        if (!release)
            release = packageVersion;
        if (release)
            versions.insert(*release);
    }
    info.VskVersion = versions.empty() ? CurrentVskVersion : *versions.rbegin();
    return info;
}

} // namespace Corvane::Core
