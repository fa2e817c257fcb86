#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quadrel::Core {

enum class AgeGateType : std::int32_t { None = 0, Date = 1, Binary = 2, Range = 3, Age = 4 };

QUADREL_ENUM(AgeGateType, None, Date, Binary, Range, Age)

/// The wire texts of the gate kinds, which are also their tracking class.
struct AgeGateTypeExtension
{
    /// "date", "binary", "range" or "age", exactly; anything else is `None`.
    static AgeGateType GetAgeGateType(std::string_view text);
    /// None for `None`.
    static std::optional<std::string> GetAgeGateTypeClazz(AgeGateType type);
};

} // namespace Quadrel::Core
