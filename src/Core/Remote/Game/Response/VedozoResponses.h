#pragma once

#include "Core/Model/Vedozo/VedozoRecords.h"
#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Platform/Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The ladder tournament's messages: entering its lobby, the run, match making, the game's result and the offers.

/// 4101: the lobby entry, with the user's run ("userData", read by `ReadVedozoUser`) and the race.
struct VedozoEnterResponse final : IResponse
{
    Platform::JsonValue VedozoUser;
    std::optional<Core::VedozoData> VedozoData;

    void MapJson(Platform::JsonFields& json);
};

/// The replies whose only content is the run after the operation: 4102 (run start), 4108 and 4109 (retry bought or
/// declined), 4111 (options declined), 4112 (step prize) and 4113 (final prize).
struct VedozoRunResponse : IResponse
{
    Platform::JsonValue UserData;

    void MapJson(Platform::JsonFields& json);
};

struct VedozoStartResponse final : VedozoRunResponse
{};
struct VedozoRetryResponse final : VedozoRunResponse
{};
struct VedozoRetryCancelResponse final : VedozoRunResponse
{};
struct VedozoBuyOptionsCancelResponse final : VedozoRunResponse
{};
struct VedozoMiniPrizeResponse final : VedozoRunResponse
{};
struct VedozoFinalPrizeResponse final : VedozoRunResponse
{};

/// 4103.
struct VedozoLobbyLeaveResponse final : IResponse
{};

/// 4116 (the race opens; seconds until it closes) and 4117 (it closes; seconds until it opens again).
struct VedozoAnnouncementResponse : IResponse
{
    std::int64_t Remaining = 0;

    void MapJson(Platform::JsonFields& json);
};

struct VedozoStartAnnouncementResponse final : VedozoAnnouncementResponse
{};
struct VedozoEndAnnouncementResponse final : VedozoAnnouncementResponse
{};

/// 4120: the run, also with rewards won and not yet collected; "purchasedOptions" may be absent.
struct VedozoUserUpdatedStatusResponse final : IResponse
{
    Platform::JsonValue UserData;

    void MapJson(Platform::JsonFields& json);
};

/// 4121.
struct VedozoAnnouncementStatisticsResponse final : IResponse
{
    std::optional<Core::VedozoStatistics> VedozoStatistics;

    void MapJson(Platform::JsonFields& json);
};

/// 4104: the answer to asking for a match; 1 when the run has no life left.
struct VedozoMatchMakeResponse final : IResponse
{
    static constexpr int NotEnoughLife = 1;
};

/// 4105: match making ended.
struct VedozoMatchMakeResultResponse final : IResponse
{
    struct Opponent
    {
        std::int64_t Uid = 0;
        std::optional<std::string> Name;

        void MapJson(Platform::JsonFields& json);
    };

    std::optional<std::vector<Opponent>> Players;

    void MapJson(Platform::JsonFields& json);
};

/// 4106: the answer to cancelling match making; 1 when the user was not waiting for a match.
struct VedozoMatchMakeCancelResponse final : IResponse
{
    static constexpr int NotInMatchMake = 1;
};

/// 4107: no opponent was found in time.
struct VedozoMatchMakeTimeoutResponse final : IResponse
{};

/// 4115: the end of a tournament game.
struct VedozoGameResultResponse final : IResponse
{
    Platform::JsonValue VedozoUser;
    std::optional<std::string> WinnerName;
    std::int64_t WinnerUid = 0;
    int GameResult = 0;
    std::optional<std::vector<std::vector<int>>> TileIds;
    int LastThrown = 0;
    std::optional<Experience> WinnerExperience;
    std::optional<Experience> LoserExperience;

    void MapJson(Platform::JsonFields& json);
};

/// 4110: an option bought; the run when sent, else the option and, for a prize multiplier, the new final prize.
struct VedozoBuyOptionsResponse final : IResponse
{
    Platform::JsonValue UserData;
    std::optional<std::string> BoughtOption;
    std::int64_t FinalPrize = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
