#include "Packages/CorvaneCore/Modules/PackageDataManager.h"

#include <map>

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

} // namespace

std::optional<std::string> PackageDataManager::GetPackageId(std::string_view className)
{
    const auto found = PackageIds().find(className);
    return found == PackageIds().end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::pair<std::string, std::string>> PackageDataManager::GetPackageNamesAndIds()
{
    return {PackageIds().begin(), PackageIds().end()};
}

} // namespace Corvane::Core
