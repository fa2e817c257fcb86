#pragma once

#include "Core/Model/AgeGate/AgeGateTypeExtension.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// One choosable age range; a bound that was not given stays at the end of the 32-bit range.
struct RegionalAgeRange
{
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    /// "13-17", "18+".
    std::string RangeText;
    bool operator==(const RegionalAgeRange&) const = default;
};

/// The regional age gate as its experiment configures it. The experiment's variables are texts, so numbers and
/// flags are read from their text forms too.
struct AgeGateData
{
    std::int32_t MinAge = 0;
    bool Show = false;
    /// Seconds to wait after a too-young answer.
    std::int64_t Cooldown = 0;
    /// A JSON list of [min, max] pairs, either bound may be null.
    std::string RawRanges;
    std::string Version;
    AgeGateType Type = AgeGateType::None;
    std::vector<RegionalAgeRange> AgeRanges;
    std::string DravexVariant;

    /// Builds `AgeRanges` from `RawRanges` for a range or age gate; what cannot be read is logged and left out.
    void SetAgeRanges();
    std::string ToString() const;
    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
