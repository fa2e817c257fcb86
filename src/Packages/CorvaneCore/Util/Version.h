#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// A dotted version of two to four parts; an absent build or revision reads as -1.
struct Version
{
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    /// "2025.1.0"; none for anything else than two to four dot-separated non-negative numbers.
    static std::optional<Version> TryParse(std::string_view text);

    /// The parts that are present, joined by points.
    std::string ToString() const;

    friend auto operator<=>(const Version&, const Version&) = default;
};

} // namespace Corvane::Core
