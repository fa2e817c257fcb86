#include "Packages/CorvaneAnalytics/PackageVersions.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

#include <array>

namespace Corvane::Metrics::Analytics {

namespace {

constexpr std::array<PackageVersionDescriptor, 9> Packages{{
    {"Corvane.Vsk.Core", "2025.1.0", "Corvane.Core"},
    {"Corvane.Vsk.Services.Common", "2025.1.0", "Corvane.Services"},
    {"Corvane.Vsk.Services.Log", "2025.1.0", "Corvane.Services"},
    {"Corvane.Vsk.Services.Dravex", "2025.1.0", "Corvane.Services"},
    {"Corvane.Vsk.Services.Messaging", "2025.1.0", "Corvane.Services"},
    {"Corvane.Vsk.Services.Compliance", "2025.1.0", "Corvane.Services"},
    {"Corvane.Vsk.Services.Track", "2025.1.0", "Corvane.Services.Track"},
    {"Corvane.Metrics.Analytics", "2025.1.0", "Corvane.Metrics.Analytics"},
    {"Corvane.Metrics.Analytics.Services.Log", "2025.1.0", "Corvane.Metrics.Analytics"},
}};

} // namespace

std::span<const PackageVersionDescriptor> PackageVersions::Registered()
{
    return Packages;
}

std::string PackageVersions::EngineVersion()
{
    const auto settings = Platform::Find<Platform::Settings>();
    return settings && settings->Has("EngineVersion") ? settings->GetString("EngineVersion", "unknown") : "unknown";
}

} // namespace Corvane::Metrics::Analytics
