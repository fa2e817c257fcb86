#pragma once

#include "Core/Remote/Game/Response/AuthenticateResponse.h"
#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The Vured mode's lobby replies and the end of one of its hands; the hand itself is played with the ordinary
// hand messages.

/// VuredEnter: the lobby's tables for the current period.
struct VuredEnterResponse final : IResponse
{
    int Commission = 0;
    std::optional<std::vector<VuredTables>> ZadeviTables;
    /// The period.
    int Id = 0;

    void MapJson(Platform::JsonFields& json);
};

/// VuredPlayNow: the answer to a request for a table; success means the server is matching.
struct VuredPlayNowResponse final : IResponse
{
    void MapJson(Platform::JsonFields& json);
};

/// VuredCancelPlayNow: the answer to a cancelled request for a table.
struct VuredCancelPlayNowResponse final : IResponse
{
    void MapJson(Platform::JsonFields& json);
};

/// VuredLeave: the mode is left.
struct VuredLeaveResponse final : IResponse
{
    void MapJson(Platform::JsonFields& json);
};

/// VuredGameEnd: a Vured hand is over, with the chips of every seat, their experience and the multipliers.
struct VuredGameEndResponse final : IResponse
{
    struct ResultData
    {
        std::optional<std::string> UserName;
        std::int64_t ChipChange = 0;
        std::int64_t Uid = 0;

        void MapJson(Platform::JsonFields& json);
    };

    struct Player
    {
        std::optional<Core::Experience> Experience;
        std::int64_t Uid = 0;

        void MapJson(Platform::JsonFields& json);
    };

    /// The wild tile's multiplier, which marks a hand finished with it.
    static constexpr int WildTileMultiplier = 2;

    std::optional<std::vector<std::vector<int>>> TileIds;
    /// Absent when nobody won.
    std::optional<std::int64_t> WinnerUid;
    std::optional<int> LastThrown;
    int TableMultiplier = 0;
    int WinnerHandMultiplier = 0;
    int ThrownMultiplier = 0;
    std::optional<std::vector<ResultData>> VuredEndGameResultDataList;
    std::optional<std::vector<Player>> VuredEndGamePlayerList;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
