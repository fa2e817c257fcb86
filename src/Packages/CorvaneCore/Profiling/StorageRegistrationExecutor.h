/*
 * Accepts reports of file input and output and discards them: the activation query is constantly
 * false and activating changes nothing, so no state is kept.
 */
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Corvane::Core {

/// The same for files, off likewise.
class StorageRegistrationExecutor
{
public:
    static constexpr bool Activated() { return false; }
    static void Activate() {}
    static void Input([[maybe_unused]] std::string_view file, [[maybe_unused]] std::uint64_t dataSize) {}
    static void Output([[maybe_unused]] std::string_view file, [[maybe_unused]] std::uint64_t dataSize) {}
};

} // namespace Corvane::Core
