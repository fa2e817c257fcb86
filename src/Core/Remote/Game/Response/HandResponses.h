#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Utils/Constants.h"
#include "Platform/Json/Json.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The messages of one hand at a table, from the deal to its end, and the table chat.

/// GameStart: a hand starts.
struct GameStartResponse final : IResponse
{
    /// The indicator tile.
    int Indicator = 0;
    /// The table's jackpot.
    std::int64_t SafeChip = 0;
    /// The seat that starts with fifteen tiles.
    int StarterPos = 0;
    /// The user's own tiles.
    std::vector<int> TileIds;
    std::int64_t Timestamp = 0;
    int GameId = 0;
    int RequiredGameForJackpot = 0;
    int GameCountForJackpot = 0;

    void MapJson(Platform::JsonFields& json);
};

/// GameStartedByOwner: the table owner started the countdown to the next hand.
struct GameStartedByOwnerResponse final : IResponse
{
    int Countdown = 0;

    void MapJson(Platform::JsonFields& json);
};

/// Trump: a seat showed the indicator.
struct TrumpResponse final : IResponse
{
    int Position = 0;

    void MapJson(Platform::JsonFields& json);
};

/// DrawTile: a seat drew a tile, from the pile or from the previous seat's discards.
struct DrawTileResponse final : IResponse
{
    // A draw that lacks one of these is refused.
    /// Passed on unchanged; 0 is the discard stack.
    std::optional<int> From;
    /// Tiles left after the draw.
    std::optional<int> PileCount;
    /// The tile drawn; only the user's own draws carry a real one.
    std::optional<int> Tile;

    void MapJson(Platform::JsonFields& json);
};

/// ThrowTile: a seat discarded and the next turn begins.
struct ThrowTileResponse final : IResponse
{
    // A discard that lacks the tile, the pile's count, the next seat or its seconds is refused.
    std::optional<int> Tile;
    int From = 0;
    std::optional<int> PileCount;
    int AutoPlayCount = 0;
    std::optional<int> NextPos;
    /// Seconds of the next turn.
    std::optional<int> Timer;
    int Multiplier = 0;

    bool IsAutoPlay() const { return ErrorCode == ResultCode::AutoPlay; }

    void MapJson(Platform::JsonFields& json);
};

/// GoToDouble: a seat goes double.
struct GoToDoubleResponse final : IResponse
{
    int Position = 0;

    void MapJson(Platform::JsonFields& json);
};

/// One seat's result at the end of a hand.
struct EndGamePlayers
{
    std::int64_t Chips = 0;
    int Position = Constants::TablePlayer::SpectatorPosition;
    std::optional<Core::Experience> Experience;

    void MapJson(Platform::JsonFields& json);
};

struct PlayerList
{
    std::vector<EndGamePlayers> EndGamePlayerList;

    void MapJson(Platform::JsonFields& json);
};

/// GameEnd: the hand is over; with a non-zero result code, the refusal of the user's claim to have finished.
struct GameEndResponse final : IResponse
{
    enum class GameEndStatus { None = 0, Draw = 1 };

    std::int64_t GamePot = 0;
    /// The table's jackpot after the hand.
    std::int64_t Cash = 0;
    /// The user's balance; negative when the server did not send one.
    std::int64_t LastChipBalance = -1;
    std::optional<PlayerList> Players;
    /// The winner's hand, set by set.
    std::optional<std::vector<std::vector<int>>> TileIds;
    /// The tile the winner finished with, which a won hand must name.
    std::optional<int> LastThrownTileId;
    bool IsFinishedWithTarvo = false;
    bool IsDouble = false;
    /// The jackpot won in this hand; above 0 when it was won.
    std::int64_t EarnedSafeAmount = 0;
    GameEndStatus GameEndType = GameEndStatus::None;

    Constants::GameEndStatus Status() const { return static_cast<Constants::GameEndStatus>(ErrorCode); }

    void MapJson(Platform::JsonFields& json);
};

QUADREL_ENUM(GameEndResponse::GameEndStatus, None, Draw)
QUADREL_JSON_ENUM(GameEndResponse::GameEndStatus, None, {Draw, "DRAW"})

/// ChatMessage: a line of the table chat, or the refusal of the user's own.
struct ChatMessageResponse final : IResponse
{
    std::optional<std::string> Message;
    std::int64_t SenderUid = 0;
    std::optional<std::string> SenderName;
    int SenderPos = 0;
    /// The server's signed id of the line, sent back when the line is reported.
    std::optional<std::string> MessageUniqueId;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
