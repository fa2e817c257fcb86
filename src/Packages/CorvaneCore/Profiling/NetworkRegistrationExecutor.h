#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Corvane::Core {

/// The registrations' switch and entry points, below the profiler. Off in this system, like the profiler.
class NetworkRegistrationExecutor
{
public:
    static constexpr bool Activated() { return false; }
    static void Activate() {}
    static void Input([[maybe_unused]] std::string_view url, [[maybe_unused]] std::uint64_t dataSize) {}
    static void Output([[maybe_unused]] std::string_view url, [[maybe_unused]] std::uint64_t dataSize) {}
};

} // namespace Corvane::Core
