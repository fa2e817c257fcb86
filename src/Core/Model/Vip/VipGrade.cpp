/*
 * Converts VIP grades to and from their wire texts, and derives text keys, display names and
 * numeric ids from them. One text table, indexed by the enum's value, serves both directions, and
 * a range check guards each lookup by grade.
 */
#include "Core/Model/Vip/VipGrade.h"

#include "Core/Utils/Util.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quadrel::Core {

namespace {

// The order must follow `VipGradeType`: "ruby" at index 5 is `Ruby`. A new grade needs its text at
// the same index.
constexpr std::array<const char*, 7> GradeTexts{"bronze",  "gold", "platinum",    "emerald",
                                                "diamond", "ruby", "blue_diamond"};

bool IsGrade(VipGradeType grade)
{
    const auto value = static_cast<std::int32_t>(grade);
    return value >= 0 && value < static_cast<std::int32_t>(GradeTexts.size());
}

} // namespace

std::string VipGradeExtension::GetStringValue(VipGradeType grade)
{
    return IsGrade(grade) ? GradeTexts[static_cast<std::size_t>(grade)] : "";
}

VipGradeType VipGradeExtension::AsGradeType(const std::optional<std::string>& text)
{
    if (!text || text->empty())
        return VipGradeType::Bronze;
    std::string lower = *text;
    // `std::tolower` is undefined for negative values, hence the unsigned parameter.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t i = 0; i < GradeTexts.size(); ++i)
        if (lower == GradeTexts[i])
            return static_cast<VipGradeType>(i);
    return VipGradeType::Bronze;
}

std::string VipGradeExtension::GetLocalizationKey(VipGradeType grade)
{
    return IsGrade(grade) ? "vip_center_grade_" + GetStringValue(grade) : "";
}

std::string VipGradeExtension::GetLocalizedString(VipGradeType grade)
{
    return IsGrade(grade) ? Util::Localized(GetLocalizationKey(grade)) : "";
}

// Gold to BlueDiamond (1 to 6) become 5 to 10; Bronze and values outside the enum give 0.
std::int32_t VipGradeExtension::GetVipId(VipGradeType grade)
{
    return grade >= VipGradeType::Gold && grade <= VipGradeType::BlueDiamond ? static_cast<std::int32_t>(grade) + 4 : 0;
}

} // namespace Quadrel::Core
