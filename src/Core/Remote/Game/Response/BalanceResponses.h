#pragma once

#include "Core/Remote/Game/Response/IResponse.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// GetChips: the user's balance.
struct GetChipsResponse final : IResponse
{
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;

    void MapJson(Platform::JsonFields& json);
};

/// LevelUp: the user reached a new level.
struct LevelUpResponse final : IResponse
{
    std::int64_t Prize = 0;
    std::optional<std::string> LevelName;
    int Level = 0;
    std::int64_t Exp = 0;
    std::int64_t TotalExperience = 0;
    std::int64_t RequiredExperience = 0;
    int Percentage = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
