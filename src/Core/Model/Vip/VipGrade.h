#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

enum class VipGradeType : std::int32_t { Bronze = 0, Gold, Platinum, Emerald, Diamond, Ruby, BlueDiamond };
QUADREL_ENUM(VipGradeType, Bronze, Gold, Platinum, Emerald, Diamond, Ruby, BlueDiamond)

/// The wire texts and text keys of the VIP grades.
struct VipGradeExtension
{
    /// Empty for a value that names no grade.
    static std::string GetStringValue(VipGradeType grade);
    /// Case-blind; an empty text or one that names no grade gives `Bronze`.
    static VipGradeType AsGradeType(const std::optional<std::string>& text);
    /// The text key of the grade's name; empty for a value that names no grade.
    static std::string GetLocalizationKey(VipGradeType grade);
    /// The grade's name in the current language; empty for a value that names no grade.
    static std::string GetLocalizedString(VipGradeType grade);
    static std::int32_t GetVipId(VipGradeType grade);
};

/// One grade of the ladder the server sends.
struct VipLevel
{
    VipGradeType LevelName = VipGradeType::Bronze;
    std::int32_t MinPoint = 0;
    std::int32_t MaxPoint = 0;
    std::int32_t PurchaseChipGiftPercentage = 0;
    std::int32_t PurchaseTicketGiftPercentage = 0;
    std::int32_t DailyBonusGiftPercentage = 0;
    std::int32_t FriendChipCollectGiftPercentage = 0;
    std::int32_t LevelBonusGiftPercentage = 0;
    bool SpecialSupport = false;
    bool operator==(const VipLevel&) const = default;
};

struct UserVipInfo
{
    std::int64_t Point = 0;
    VipGradeType Level = VipGradeType::Bronze;
    bool operator==(const UserVipInfo&) const = default;
};

struct VipProgress
{
    std::int64_t CurrentValue = 0;
    /// The mark that fills the bar of the current grade.
    std::int64_t RequiredValue = 0;
    bool operator==(const VipProgress&) const = default;
};

} // namespace Quadrel::Core
