#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Services {

/// The checks that a stored job line passes before it is written and after it is read.
struct JobLines
{
    /// Nothing for a valid line, else why it is refused.
    static std::optional<std::string> ValidateSerializedJobTextLine(std::string_view text);
    /// Data and trailer, split at the last comma of a valid line.
    static std::pair<std::string_view, std::string_view> Split(std::string_view line);
    /// Whether a failure means the device has no room left.
    static bool IsDiskFull(const std::exception_ptr& failure);
};

} // namespace Corvane::Services
