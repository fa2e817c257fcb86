/*
 * Translates gate types to wire texts and back through two separate lists that must stay in step:
 * a type added to only one of them could be read but not written, or the reverse.
 */
#include "Core/Model/AgeGate/AgeGateTypeExtension.h"

namespace Quadrel::Core {

AgeGateType AgeGateTypeExtension::GetAgeGateType(std::string_view text)
{
    if (text == "date")
        return AgeGateType::Date;
    if (text == "binary")
        return AgeGateType::Binary;
    if (text == "range")
        return AgeGateType::Range;
    if (text == "age")
        return AgeGateType::Age;
    return AgeGateType::None;
}

std::optional<std::string> AgeGateTypeExtension::GetAgeGateTypeClazz(AgeGateType type)
{
    switch (type) {
    case AgeGateType::Date: return "date";
    case AgeGateType::Binary: return "binary";
    case AgeGateType::Range: return "range";
    case AgeGateType::Age: return "age";
    default: return std::nullopt;
    }
}

} // namespace Quadrel::Core
