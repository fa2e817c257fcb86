#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

enum class GiftCategory : std::int32_t {
    Drink = 1,
    Food = 2,
    Smoking = 3,
    Fun = 4,
    Flirt = 5,
    Permanent = 6,
    Ramazan = 9999,
    Winter = 10000,
    Autumn = 11000,
    Spring = 12000,
    Summer = 13000,
    ThemePark = 14000
};
QUADREL_ENUM(GiftCategory, Drink, Food, Smoking, Fun, Flirt, Permanent, Ramazan, Winter, Autumn, Spring, Summer,
             ThemePark)

/// One gift of the catalogue. Only the price changes after loading, from the server's price list.
class Gift
{
public:
    GiftCategory Category = GiftCategory::Drink;
    std::int32_t Id = 0;
    /// The sprite's name in the gift atlases.
    std::string ImageName;
    std::string Title;
    /// Chips; 0 for the free theme gifts.
    std::int32_t Price = 0;
    std::int32_t SortOrder = 0;
};

enum class AchievementType { Bronze = 1, Silver = 2, Gold = 3 };
QUADREL_ENUM(AchievementType, Bronze, Silver, Gold)

class Achievement
{
public:
    std::string Description;
    std::int32_t Id = 0;
    /// The sprite's name in the achievement atlas.
    std::string ImageName;
    /// The count that completes it.
    std::int32_t Limit = 0;
    /// Chips.
    std::int32_t Reward = 0;
    std::string Title;
    AchievementType Type = AchievementType::Bronze;
};

} // namespace Quadrel::Core
