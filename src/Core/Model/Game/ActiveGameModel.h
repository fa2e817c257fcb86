#pragma once

#include "Core/Game/TarvoSorter.h"
#include "Core/Game/TileSet.h"
#include "Core/Model/Game/GamePotData.h"
#include "Core/Model/Game/KickReason.h"
#include "Core/Model/Game/WinnerData.h"
#include "Core/Remote/Game/TablePlayer.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ReactiveProperty.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quadrel::Core {

enum class GameEndFailReasons { None = 0, InvalidHand = 1 };
QUADREL_ENUM(GameEndFailReasons, None, InvalidHand)

/// The table that the user sits at or watches: seats and spectators, whose turn it is, the own hand, the four discard
/// stacks, the pile, the indicator and the safe, with an event for every change. The game-server messages write it
/// in the order the server confirms things; local moves never touch it, so after a refused move the racks rebuild
/// from it. One instance serves table after table; main thread only.
class ActiveGameModel : public Object
{
public:
    enum class State { Starting = 0, Playing = 1, Ending = 2 };
    enum class GameMode { Default = 0, Vured = 1, Vedozo = 2, ContinuousPlay = 3, WatchPlay = 4 };

    /// Seats are numbered 0 to 3 by the server, one discard stack to each.
    static constexpr int SeatCount = 4;
    static constexpr int NoSeat = Constants::TablePlayer::SpectatorPosition;
    /// Tiles in the pile at the start: 106 less the indicator, fourteen to a player, and the starter's fifteenth.
    static constexpr int TilesBeforeDeal = 104;
    static constexpr int TilesPerPlayer = 14;

    using StackList = std::array<std::vector<int>, SeatCount>;

    ActiveGameModel();

    // Plain state, written by the message handlers and read by the table.
    std::shared_ptr<const WinnerData> LastWinnerData;
    Core::KickReason KickReason = Core::KickReason::None;
    std::string LastWinnerName;
    bool IsGameActive = false;
    /// The client re-entered a running game, or must rebuild after a refused move.
    bool IsReconnect = false;
    /// A player left since the discard stacks were last prepared.
    bool IsAnyUserLeft = false;
    /// The local player's hand.
    std::vector<int> TileIds;
    int PileCount = 0;
    /// The local rack's sets as the rack last published them.
    std::vector<TileSetPtr> SortedTiles;
    int TimeLeftTurnForReconnect = 0;
    int ServerNewGameCountdown = 0;
    Core::GamePotData GamePotData;
    int RoomId = 0;
    int MaxPlayerCount = 0;
    GameMode GameType = GameMode::Default;
    ReactiveProperty<State> GameState{State::Starting};
    /// One entry per own discard of this game: true when it was thrown by double click.
    std::vector<bool> ThrowedTileList;
    bool AmIGoingDouble = false;
    std::int64_t GameCost = 0;
    bool IsSafeEarned = false;
    std::int64_t GamePot = 0;
    /// The local player's seat; negative for a spectator.
    int MyPosition = 0;
    bool AmITableOwner = false;
    bool AmICreateTable = false;
    /// The local player's first turn of the game is running, so the indicator may still be shown.
    bool IsTrumpTurn = false;
    /// The local player holds the extra tile of the turn.
    bool AmIDraw = false;
    /// How the user came to the table, for analytics.
    std::string SourceValue;
    int Multiplier = 1;
    int TotalMultiplier = 0;
    bool IsRematch = false;
    std::int64_t GameId = 0;
    /// Above 0 while the user is at a table.
    std::int64_t CurrentTableId = 0;
    int InitialPlayerCount = 0;
    /// Seconds left on the end-of-game popup; it starts from `Constants::Game::EndGamePopupDuration`.
    int RemainingEndGamePopUp = 0;
    int PreviousPlayingPosition = 0;
    TarvoSorter::SortType LastSortType = TarvoSorter::SortType::Regular;
    /// Supplies the table chat's transcript while the chat window exists.
    std::function<std::string()> OnChatRequested;

    // State with effects.
    int CurrentPlayingPosition() const { return _currentPlayingPosition; }
    /// Also works out who played before that seat.
    void SetCurrentPlayingPosition(int position);
    int Trump() const { return _trump; }
    void SetTrump(int indicator);
    /// The discard stacks by the thrower's seat, oldest tile first.
    const StackList& StackTileIds() const { return _stackTileIds; }
    /// Takes the stacks of a message; a missing seat gets an empty stack and seats past the last are dropped.
    void SetStackTileIds(std::span<const std::vector<int>> stacks);
    /// Puts a tile on top of a seat's stack; nothing for a seat outside 0 to 3.
    void AddToStack(int seat, int tileId);
    /// Four empty stacks.
    void ClearStacks() { _stackTileIds = {}; }

    // Derived.
    bool IsMyTurn() const { return MyPosition == _currentPlayingPosition; }
    bool AmISpectator() const { return MyPosition < 0; }
    bool AmIInTable() const { return CurrentTableId > 0; }
    bool IsReconnectAndGameActive() const { return IsReconnect && IsGameActive; }
    bool IsGiftActive() const;
    std::optional<std::string> Chat() const;
    /// The entry source, the stake and the safe, for analytics.
    std::string Source() const;

    // Seats.
    const std::vector<TablePlayerPtr>& GetPlayers() const { return _players; }
    const std::vector<TablePlayerPtr>& GetSpectators() const { return _spectators; }
    const std::vector<TablePlayerPtr>& GetInitialPlayers() const { return _initialPlayers; }
    const std::vector<TablePlayerPtr>& GetNotEnoughChipKickedPlayers() const { return _notEnoughChipKickedPlayers; }
    /// A seated player first, then a spectator, whose decimal user id is the text.
    TablePlayerPtr GetPlayerFromUserId(std::string_view userId) const;
    bool IsPlayerStillInTable(std::string_view userId) const { return GetPlayerFromUserId(userId) != nullptr; }
    TablePlayerPtr GetPlayerFromPosition(int position) const;
    TablePlayerPtr GetNotEnoughKickedPlayerFromPosition(int position) const;
    /// The decimal user id of the player at the seat, or the empty text.
    std::string GetPlayerUidFromPos(int position) const;
    /// The player on turn, else the only player left, else the one who sat at that seat when the game began.
    TablePlayerPtr GetWinnerPlayer() const;
    bool IsTableFull() const { return static_cast<int>(_players.size()) == MaxPlayerCount; }
    /// The index of the player before the one on turn, the last player coming before the first.
    int GetPreviousPlayerIndex() const;

    void OnPlayerJoinToGame(const TablePlayerPtr& player);
    void OnPlayerLeftFromGame(std::int64_t userId);
    void OnPlayerNotEnoughChipKick(std::int64_t userId);
    void InitPlayers(std::span<const TablePlayerPtr> players);
    void InitSpectators(std::span<const TablePlayerPtr> spectators);
    void SetInitialPlayers(std::vector<TablePlayerPtr> players) { _initialPlayers = std::move(players); }
    void MoveFromSpectatorToPlayer(std::int64_t userId, int position);

    // The course of a game.
    void InvokeCanStartAction();
    void SetGameType(GameMode mode);
    void StartCountdownForPlayers(int countdown);
    void GameStart(int startSeat);
    /// The timer comes as a number of seconds and is passed on truncated.
    void TurnStarted(int seat, double timer);
    void PickTile(bool fromPool, int tileId, std::int64_t from, bool autoMove);
    void ThrowTile(int tileId, int nextSeat, bool autoPlay, int timer);
    void GameEnd(std::optional<std::vector<std::vector<int>>> winnerHand, TablePlayerPtr winner, int lastTile,
                 bool isDouble, bool finishedWithWild, bool isDraw);
    void PlayerGoingDouble(const TablePlayerPtr& player);
    void AddTileToThrewTileList(bool byDoubleClick) { ThrowedTileList.push_back(byDoubleClick); }
    /// The server refused a local move: the table must be rebuilt from this model.
    void IllegalStateError();
    void TriggerGamePotDataUpdated() { OnGamePotDataUpdated.Raise(GamePotData); }

    // Events with nothing more to do than to be raised.
    void CanStartGame(bool canStart) { OnCanStartGame.Raise(canStart); }
    void PlayerJoined(const TablePlayerPtr& player) { OnPlayerJoined.Raise(player); }
    void PlayerLeft(const TablePlayerPtr& player) { OnPlayerLeft.Raise(player); }
    void SortFinished() { OnSortFinished.Raise(); }
    void TrumpShowed(int seat) { OnTrumpShowed.Raise(seat); }
    void SentGift(const TablePlayerPtr& sender, const TablePlayerPtr& receiver) { OnGiftSent.Raise(sender, receiver); }
    void SendGift(const TablePlayerPtr& sender, const TablePlayerPtr& receiver) { OnGiftSent.Raise(sender, receiver); }
    void GameFinishError(Constants::GameEndStatus status) { OnGameFinishError.Raise(status); }
    void SitError(int code) { OnSitError.Raise(code); }
    void ReturnToRoom() { OnReturnToRoom.Raise(); }
    void PrepareRackWhenReconnect() { OnPrepareRackWhenReconnect.Raise(); }
    void GameEndFailed(GameEndFailReasons reason) { OnGameEndFailed.Raise(reason); }

    /// Leaves the table; the game state goes back to starting without telling anybody.
    void Reset();
    /// Empties what a table leaves behind, before the next one is entered.
    void ClearGameData();

    Event<GameEndFailReasons> OnGameEndFailed;
    Event<int> OnGameStart;
    /// Tile, next seat, played by the server after a time-out.
    Event<int, int, bool> OnThrowTile;
    /// Seat, turn timer in seconds.
    Event<int, int> OnTurnStarted;
    /// From the pile, tile, source (0 a discard stack, 1 the pile), drawn by the server after a time-out.
    Event<bool, int, std::int64_t, bool> OnPickTile;
    Event<const TablePlayerPtr&> OnPlayerJoined;
    Event<const TablePlayerPtr&> OnPlayerLeft;
    Event<bool> OnCanStartGame;
    Event<> OnGameEnd;
    Event<Constants::GameEndStatus> OnGameFinishError;
    Event<int> OnSitError;
    Event<int> OnTrumpShowed;
    Event<int> OnPlayerGoingDouble;
    Event<> OnPrepareRackWhenReconnect;
    Event<> OnMoveSpectatorToPlayer;
    /// Sender, receiver.
    Event<const TablePlayerPtr&, const TablePlayerPtr&> OnGiftSent;
    Event<> OnIllegalState;
    Event<GameMode> OnGameInitCompleted;
    Event<> OnReturnToRoom;
    Event<> OnSortFinished;
    Event<int> OnTrumpSet;
    Event<int> OnGameStartedByOwner;
    Event<const Core::GamePotData&> OnGamePotDataUpdated;

private:
    void SortPlayers();
    /// Works out who played before the current seat, when anybody is seated.
    void UpdatePreviousPlayingPosition();
    static bool IsSeat(int position) { return position >= 0 && position < SeatCount; }

    int _currentPlayingPosition = 0;
    int _trump = 0;
    StackList _stackTileIds;
    std::vector<TablePlayerPtr> _players;
    std::vector<TablePlayerPtr> _spectators;
    std::vector<TablePlayerPtr> _initialPlayers;
    std::vector<TablePlayerPtr> _notEnoughChipKickedPlayers;
};

QUADREL_ENUM(ActiveGameModel::State, Starting, Playing, Ending)
QUADREL_ENUM(ActiveGameModel::GameMode, Default, Vured, Vedozo, ContinuousPlay, WatchPlay)

/// The kind of table that the server's one-letter game type names; `Default` for anything else.
ActiveGameModel::GameMode ToGameMode(std::string_view gameType);

} // namespace Quadrel::Core
