#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

#include <optional>
#include <string>

namespace Corvane::Metrics::Analytics::Adapters {

/// Makes a caller name every member of a `Taxonomy`.
enum class ParamEnforcer { UseNamedParameters = 0 };

/// A five-level classification in the adapters' own form.
struct Taxonomy
{
    Taxonomy(ParamEnforcer, std::string kingdom = {}, std::string phylum = {}, std::string className = {},
             std::string family = {}, std::string genus = {}) :
        Kingdom(std::move(kingdom)), Phylum(std::move(phylum)), Class(std::move(className)), Family(std::move(family)),
        Genus(std::move(genus))
    {}

    std::string Kingdom, Phylum, Class, Family, Genus;
};

/// What every metric of the package carries; filled by the shared state, then by the caller.
struct LogBuilderBase
{
    std::string Category;
    std::string GamePhase;
    std::string AppVersion;
    double MemoryUsageMB = 0;
    std::string SessionId;
    std::string DeviceModel;
    std::optional<Core::ClientId> ClientId;
    std::optional<double> DeviceMemoryMB;
    std::string CarrierName;

    virtual ~LogBuilderBase() = default;
};

struct LogPerformanceBuilder : LogBuilderBase
{
    double FrameTime = 0;
    std::int32_t NumberOfSamples = 0;
};

struct LogLoadTimeBuilder : LogBuilderBase
{
    /// Seconds.
    double LoadTime = 0;
};

struct LogCrashBuilder : LogBuilderBase
{
    std::string CrashInfo;
    /// Seconds.
    double SessionDuration = 0;
};

} // namespace Corvane::Metrics::Analytics::Adapters
