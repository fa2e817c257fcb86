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

/// VedozoEnter: the lobby entry, with the user's run ("userData", read by `ReadVedozoUser`) and the race.
struct VedozoEnterResponse final : IResponse
{
    Platform::JsonValue VedozoUser;
    std::optional<Core::VedozoData> VedozoData;

    void MapJson(Platform::JsonFields& json);
};

/// The replies whose only content is the run after the operation: VedozoStart (run start), VedozoRetry and
/// VedozoRetryCancel (retry bought or declined), VedozoBuyOptionsCancel (options declined), VedozoMiniPrize (step
/// prize) and VedozoFinalPrize (final prize).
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

/// VedozoLobbyLeave.
struct VedozoLobbyLeaveResponse final : IResponse
{};

/// VedozoStartAnnouncement (the race opens; seconds until it closes) and VedozoEndAnnouncement (it closes; seconds
/// until it opens again).
struct VedozoAnnouncementResponse : IResponse
{
    std::int64_t Remaining = 0;

    void MapJson(Platform::JsonFields& json);
};

struct VedozoStartAnnouncementResponse final : VedozoAnnouncementResponse
{};
struct VedozoEndAnnouncementResponse final : VedozoAnnouncementResponse
{};

/// VedozoUserStatus: the run, also with rewards won and not yet collected; "purchasedOptions" may be absent.
struct VedozoUserUpdatedStatusResponse final : IResponse
{
    Platform::JsonValue UserData;

    void MapJson(Platform::JsonFields& json);
};

/// VedozoAnnouncementStatistics.
struct VedozoAnnouncementStatisticsResponse final : IResponse
{
    std::optional<Core::VedozoStatistics> VedozoStatistics;

    void MapJson(Platform::JsonFields& json);
};

/// VedozoMatchMake: the answer to asking for a match; 1 when the run has no life left.
struct VedozoMatchMakeResponse final : IResponse
{
    static constexpr int NotEnoughLife = 1;
};

/// VedozoMatchMakeResult: match making ended.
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

/// VedozoMatchMakeCancel: the answer to cancelling match making; 1 when the user was not waiting for a match.
struct VedozoMatchMakeCancelResponse final : IResponse
{
    static constexpr int NotInMatchMake = 1;
};

/// VedozoMatchMakeTimeout: no opponent was found in time.
struct VedozoMatchMakeTimeoutResponse final : IResponse
{};

/// VedozoGameResult: the end of a tournament game.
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

/// VedozoBuyOptions: an option bought; the run when sent, else the option and, for a prize multiplier, the new final
/// prize.
struct VedozoBuyOptionsResponse final : IResponse
{
    Platform::JsonValue UserData;
    std::optional<std::string> BoughtOption;
    std::int64_t FinalPrize = 0;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
