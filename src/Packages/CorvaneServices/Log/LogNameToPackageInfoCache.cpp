#include "Packages/CorvaneServices/Log/LogNameToPackageInfoCache.h"

#include "Packages/CorvaneCore/Caching/AutoCache.h"

#include <map>

namespace Corvane::Services {

namespace {

constexpr std::string_view KitVersion = "2025.1.0";

/// The kit's packages by the namespace of their loggers.
const std::map<std::string, std::pair<std::string, std::string>, std::less<>>& Packages()
{
    static const std::map<std::string, std::pair<std::string, std::string>, std::less<>> packages{
        {"Corvane.Core", {"Corvane.Vsk.Core", std::string(KitVersion)}},
        {"Corvane.Core.VLogger", {"Corvane.Vsk.Core.Logging", std::string(KitVersion)}},
        {"Corvane.Services", {"Corvane.Vsk.Services", std::string(KitVersion)}},
    };
    return packages;
}

std::pair<std::string, std::string> LookUp(const std::string& logName)
{
    std::string name = logName;
    for (std::size_t cut = name.rfind('.'); cut != std::string::npos; cut = name.rfind('.')) {
        name.resize(cut);
        if (const auto found = Packages().find(name); found != Packages().end())
            return found->second;
    }
    return {};
}

Core::AutoCache<std::string, std::pair<std::string, std::string>>& Cache()
{
    static Core::AutoCache<std::string, std::pair<std::string, std::string>> cache(
        [](const std::string& name) { return LookUp(name); }, LogNameToPackageInfoCache::Capacity);
    return cache;
}

} // namespace

std::pair<std::string, std::string> LogNameToPackageInfoCache::GetInfo(const std::string& logName)
{
    return Cache().GetOrCache(logName);
}

void LogNameToPackageInfoCache::Flush()
{
    Cache().Flush();
}

} // namespace Corvane::Services
