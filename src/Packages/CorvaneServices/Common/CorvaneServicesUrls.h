#pragma once

#include "Runtime/Enum.h"

#include <map>
#include <string>

namespace Corvane::Services {

enum class CorvaneServicesEnvironment { Production = 0, Staging = 1, Internal = 2, GlobalAccelerator = 3 };
QUADREL_ENUM(CorvaneServicesEnvironment, Production, Staging, Internal, GlobalAccelerator)

/// The base address of the maker's service API in each environment. The addresses are packaged settings
/// ("CorvaneServiceUrl" for production, "CorvaneServiceUrl" + the environment's name for the others), so that a
/// build can be pointed at a stand-in; each ends in "/".
struct CorvaneServicesUrls
{
    static std::map<CorvaneServicesEnvironment, std::string> Table();
    static std::string For(CorvaneServicesEnvironment environment);
    /// The address against which a JWT is exchanged for a session ("CorvaneJwtServiceUrl").
    static std::string External();
};

} // namespace Corvane::Services
