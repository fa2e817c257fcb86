#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Corvane::Services {

/// The kit package that a logger belongs to, by the longest registered namespace that its name begins with.
struct LogNameToPackageInfoCache
{
    static constexpr std::size_t Capacity = 1000;
    static std::pair<std::string, std::string> GetInfo(const std::string& logName);
    static void Flush();
};

} // namespace Corvane::Services
