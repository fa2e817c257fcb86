#pragma once

#include "Core/Remote/Game/Response/IResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// A player as a person: a fetched profile, achievements just earned and gifts given at the table.

/// FetchUserProfile: a player's profile.
struct FetchUserProfileResponse final : IResponse
{
    struct Experience
    {
        int Level = 0;
        int Percentage = 0;
        std::optional<std::string> LevelName;
        int ChipPrize = 0;
        int CurrentExperience = 0;
        int RequiredExp = 0;

        void MapJson(Platform::JsonFields& json);
    };

    struct AchievementProgress
    {
        int Id = 0;
        int UserCount = 0;
        int Limit = 0;
        std::int64_t Reward = 0;

        void MapJson(Platform::JsonFields& json);
    };

    struct CompletedAchievement
    {
        int Id = 0;
        /// Unix milliseconds.
        std::int64_t Date = 0;

        void MapJson(Platform::JsonFields& json);
    };

    std::int64_t Uid = 0;
    std::optional<std::string> Name;
    int Level = 0;
    std::int64_t Chips = 0;
    std::int64_t GameCount = 0;
    std::int64_t WinCount = 0;
    /// Unix milliseconds.
    std::int64_t CreateDate = 0;
    std::optional<Experience> ExpInfo;
    std::optional<std::vector<AchievementProgress>> WaitingAchievements;
    std::optional<std::vector<CompletedAchievement>> Achievements;

    void MapJson(Platform::JsonFields& json);
};

/// One achievement of an Achievement message.
struct EarnedAchievement
{
    int Code = 0;
    /// Not shown.
    std::int64_t Chip = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Achievement: achievements the user has just earned.
struct AchievementResponse final : IResponse
{
    std::optional<std::vector<EarnedAchievement>> Achievements;

    void MapJson(Platform::JsonFields& json);
};

/// Gift: a gift given at the table.
struct GiftResponse final : IResponse
{
    std::int64_t SenderUid = 0;
    std::int64_t ReceiverUid = 0;
    int GiftId = 0;
    int GiftPrice = 0;

    void MapJson(Platform::JsonFields& json);
};

/// SendGift: a gift to several players; its result code is "error_code".
struct SendGiftResponse final : IResponse
{
    std::optional<std::string> SenderUid;
    std::optional<std::vector<std::string>> ReceiversUid;
    int GiftId = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
