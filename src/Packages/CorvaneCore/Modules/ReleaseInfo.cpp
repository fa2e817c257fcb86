#include "Packages/CorvaneCore/Modules/ReleaseInfo.h"

#include "Runtime/Format.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace Corvane::Core {
namespace {

// The maker's packages that are part of this program.
const std::map<std::string, std::string, std::less<>>& PackageIds()
{
    static const std::map<std::string, std::string, std::less<>> ids{
        {"Corvane.Core.PackageInfo", "CR"},           {"Corvane.Core.Platform.PackageInfo", "CP"},
        {"Corvane.Services.PackageInfo", "SV"},       {"Corvane.Services.Log.PackageInfo", "SL"},
        {"Corvane.Services.Track.PackageInfo", "ST"}, {"Corvane.Metrics.Analytics.PackageInfo", "AN"},
        {"Corvane.Payments.Iap.PackageInfo", "PI"},   {"Corvane.Authentication.PackageInfo", "AU"},
    };
    return ids;
}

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

std::string ReleaseInfo::VersionStatString() const
{
    return Format("{0}-{1}-{2}", VskVersion.Major, VskVersion.Minor, VskVersion.Build);
}

std::string ReleaseInfo::PackageStatString()
{
    std::ranges::sort(_packages, {}, &PackageVersionIdentifier::Id);
    std::string text;
    for (const PackageVersionIdentifier& package : _packages) {
        if (!text.empty())
            text += ';';
        text += package.Id + "-" + package.Version.ToString();
    }
    return text;
}

std::optional<std::string> PackageDataManager::GetPackageId(std::string_view className)
{
    const auto found = PackageIds().find(className);
    return found == PackageIds().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::pair<std::string, std::string>> PackageDataManager::GetPackageNamesAndIds()
{
    return {PackageIds().begin(), PackageIds().end()};
}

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
