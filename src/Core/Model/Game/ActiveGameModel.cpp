/*
 * Holds the state of one table: the seated players, the spectators, the stacks of thrown tiles,
 * the local hand and the seat whose turn it is. Calls such as PickTile, ThrowTile and GameEnd
 * change that state and then raise events with the outcome. The seated players are kept sorted by
 * position, because the seat before the current one is found by list index, and PickTile uses that
 * seat to choose the stack a tile leaves. Picks and throws are ignored while IsGameActive is
 * false.
 */
#include "Core/Model/Game/ActiveGameModel.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/StableSort.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quadrel::Core {

namespace {

// Compares ids as text, so callers with a numeric id convert it first. The list must hold no null
// pointers, since each entry is dereferenced.
TablePlayerPtr FindByUserId(const std::vector<TablePlayerPtr>& players, std::string_view userId)
{
    const auto found =
        std::ranges::find_if(players, [&](const TablePlayerPtr& player) { return player->UserIdText() == userId; });
    return found == players.end() ? nullptr : *found;
}

TablePlayerPtr FindByPosition(const std::vector<TablePlayerPtr>& players, int position)
{
    const auto found = std::ranges::find(players, position, &TablePlayer::Position);
    return found == players.end() ? nullptr : *found;
}

/// Seconds as the server sends them, truncated; a value that is no number counts as none.
int TruncatedSeconds(double seconds)
{
    // NaN would pass through the clamp unchanged, and converting it to int is undefined;
    // infinities count as 0 too.
    if (!std::isfinite(seconds))
        return 0;
    // The clamp comes before the cast because an out-of-range double has no defined int value.
    // 12.9 becomes 12 and -0.5 becomes 0.
    return static_cast<int>(std::clamp(std::trunc(seconds), double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

} // namespace

ActiveGameModel::ActiveGameModel() = default;

void ActiveGameModel::SetCurrentPlayingPosition(int position)
{
    _currentPlayingPosition = position;
    UpdatePreviousPlayingPosition();
}

void ActiveGameModel::UpdatePreviousPlayingPosition()
{
    // With nobody seated, GetPreviousPlayerIndex returns 0, which is no valid index, so the old
    // value is kept instead.
    if (!_players.empty())
        PreviousPlayingPosition = _players[GetPreviousPlayerIndex()]->Position;
}

void ActiveGameModel::SetTrump(int indicator)
{
    _trump = indicator;
    OnTrumpSet.Raise(indicator);
}

void ActiveGameModel::SetStackTileIds(std::span<const std::vector<int>> stacks)
{
    // All stacks are emptied first, so seats beyond the given list end up with none; entries past
    // SeatCount are dropped.
    _stackTileIds = {};
    std::copy_n(stacks.begin(), std::min<std::size_t>(stacks.size(), SeatCount), _stackTileIds.begin());
}

void ActiveGameModel::AddToStack(int seat, int tileId)
{
    if (IsSeat(seat))
        _stackTileIds[seat].push_back(tileId);
}

bool ActiveGameModel::IsGiftActive() const
{
    // Lists the modes without gifts, so a mode added later has gifts unless it is named here.
    return GameType != GameMode::Vured && GameType != GameMode::ContinuousPlay && GameType != GameMode::WatchPlay;
}

// Without a handler there is no value, which differs from a handler that returns an empty text.
std::optional<std::string> ActiveGameModel::Chat() const
{
    if (!OnChatRequested)
        return std::nullopt;
    return OnChatRequested();
}

std::string ActiveGameModel::Source() const
{
    return Format("{0}:{1}:{2}", SourceValue, GameCost, GamePotData.Reward());
}

// Seated players are searched before spectators; null means the user is in neither list.
TablePlayerPtr ActiveGameModel::GetPlayerFromUserId(std::string_view userId) const
{
    if (TablePlayerPtr player = FindByUserId(_players, userId))
        return player;
    return FindByUserId(_spectators, userId);
}

TablePlayerPtr ActiveGameModel::GetPlayerFromPosition(int position) const
{
    return FindByPosition(_players, position);
}

TablePlayerPtr ActiveGameModel::GetNotEnoughKickedPlayerFromPosition(int position) const
{
    return FindByPosition(_notEnoughChipKickedPlayers, position);
}

std::string ActiveGameModel::GetPlayerUidFromPos(int position) const
{
    const TablePlayerPtr player = GetPlayerFromPosition(position);
    return player ? player->UserIdText() : std::string();
}

// Tries the player at the current seat, then the sole player left, then whoever held that seat in
// the initial list. The last step finds a player who has since left the table; the result can
// still be null.
TablePlayerPtr ActiveGameModel::GetWinnerPlayer() const
{
    if (TablePlayerPtr player = GetPlayerFromPosition(_currentPlayingPosition))
        return player;
    if (_players.size() == 1)
        return _players.front();
    return FindByPosition(_initialPlayers, _currentPlayingPosition);
}

// Needs the list sorted by position. With seats 0, 1 and 3, a current seat of 3 is index 2 and
// gives index 1, while a current seat of 0 wraps round to index 2. A current seat that nobody
// holds counts as index 0 and wraps the same way.
int ActiveGameModel::GetPreviousPlayerIndex() const
{
    int current = 0;
    for (int index = 0; index < static_cast<int>(_players.size()); ++index)
        if (_players[index]->Position == _currentPlayingPosition)
            current = index;
    if (current > 0)
        return current - 1;
    return _players.empty() ? 0 : static_cast<int>(_players.size()) - 1;
}

void ActiveGameModel::SortPlayers()
{
    StableSort(_players, {}, [](const TablePlayerPtr& player) { return player->Position; });
}

void ActiveGameModel::OnPlayerJoinToGame(const TablePlayerPtr& player)
{
    // A negative position marks a spectator, who is added without an event or a start check.
    if (player->Position < 0) {
        _spectators.push_back(player);
        return;
    }
    if (!GetPlayerFromPosition(player->Position)) {
        // Matched by user id, because the joining object may be another instance than the stored
        // spectator. Removing it keeps the user from being in both lists.
        std::erase_if(_spectators,
                      [&](const TablePlayerPtr& spectator) { return spectator->UserId == player->UserId; });
        _players.push_back(player);
    }
    SortPlayers();
    OnPlayerJoined.Raise(player);
    if (!IsGameActive)
        InvokeCanStartAction();
}

void ActiveGameModel::OnPlayerLeftFromGame(std::int64_t userId)
{
    const TablePlayerPtr player = GetPlayerFromUserId(std::to_string(userId));
    if (!player)
        return;
    // A leaving spectator changes nothing for the game, so no event follows and the start check is
    // skipped.
    if (std::erase(_spectators, player) > 0)
        return;
    std::erase(_players, player);
    // One player left over wins by the others' departure: no hand, no last tile (-1), and the
    // final flag set. It is stored before OnPlayerLeft so that handlers can read it.
    if (_players.size() == 1)
        LastWinnerData = std::make_shared<const WinnerData>(std::nullopt, _players.front(), -1, false, false, true);
    SortPlayers();
    OnPlayerLeft.Raise(player);
    if (!IsGameActive)
        InvokeCanStartAction();
}

// Has to run while the user is still in a live list, since the lookup goes there. The kept pointer
// lets GetNotEnoughKickedPlayerFromPosition find the player after the seat is emptied.
void ActiveGameModel::OnPlayerNotEnoughChipKick(std::int64_t userId)
{
    if (TablePlayerPtr player = GetPlayerFromUserId(std::to_string(userId)))
        _notEnoughChipKickedPlayers.push_back(std::move(player));
}

void ActiveGameModel::InitPlayers(std::span<const TablePlayerPtr> players)
{
    _players.assign(players.begin(), players.end());
    SortPlayers();
    // A running game may set the current seat before anybody is seated; the seat before it is only known now.
    if (_currentPlayingPosition >= 0)
        UpdatePreviousPlayingPosition();
}

void ActiveGameModel::InitSpectators(std::span<const TablePlayerPtr> spectators)
{
    _spectators.clear();
    for (const TablePlayerPtr& spectator : spectators) {
        // Changes the shared player object itself, so other holders of the pointer see the seat
        // vanish as well.
        spectator->Position = NoSeat;
        _spectators.push_back(spectator);
    }
}

void ActiveGameModel::MoveFromSpectatorToPlayer(std::int64_t userId, int position)
{
    const auto found =
        std::ranges::find(_spectators, userId, [](const TablePlayerPtr& player) { return player->UserId; });
    if (found == _spectators.end())
        return;
    // Copies the pointer before the erase below, which invalidates the iterator. The new position
    // is set before sorting, as the sort reads it.
    const TablePlayerPtr player = *found;
    player->Position = position;
    _players.push_back(player);
    _spectators.erase(found);
    SortPlayers();
    OnMoveSpectatorToPlayer.Raise();
}

// Silent outside the Starting state. Within it the event also carries false, so a listener can
// withdraw the offer: one seated player gives false, two give true if the user is not a spectator
// and no game is active.
void ActiveGameModel::InvokeCanStartAction()
{
    if (GameState.Value() != State::Starting)
        return;
    OnCanStartGame.Raise(!IsGameActive && !AmISpectator() && _players.size() > 1);
}

void ActiveGameModel::SetGameType(GameMode mode)
{
    GameType = mode;
    OnGameInitCompleted.Raise(mode);
}

void ActiveGameModel::StartCountdownForPlayers(int countdown)
{
    ServerNewGameCountdown = countdown;
    OnGameStartedByOwner.Raise(countdown);
}

void ActiveGameModel::GameStart(int startSeat)
{
    // Raised before the list is cleared, so handlers can still look up the players who were kicked
    // for lack of chips.
    OnGameStart.Raise(startSeat);
    _notEnoughChipKickedPlayers.clear();
}

void ActiveGameModel::TurnStarted(int seat, double timer)
{
    OnTurnStarted.Raise(seat, TruncatedSeconds(timer));
}

void ActiveGameModel::PickTile(bool fromPool, int tileId, std::int64_t from, bool autoMove)
{
    if (!IsGameActive)
        return;
    // A tile not from the pool is the last one thrown by the previous seat, so it leaves the top
    // of that seat's stack.
    if (!fromPool && IsSeat(PreviousPlayingPosition)) {
        std::vector<int>& stack = _stackTileIds[PreviousPlayingPosition];
        if (!stack.empty())
            stack.pop_back();
    }
    if (IsMyTurn()) {
        // An id of -1 is logged and kept out of the hand, yet the event below is still raised with
        // it.
        if (tileId == -1)
            Logger::Info("ActiveGameModel::PickTile; Something went wrong. TileId cannot be -1");
        else
            TileIds.push_back(tileId);
    }
    OnPickTile.Raise(fromPool, tileId, from, autoMove);
}

void ActiveGameModel::ThrowTile(int tileId, int nextSeat, bool autoPlay, int timer)
{
    if (!IsGameActive)
        return;
    // The hand is updated before the turn passes to the next seat below. One matching tile is
    // removed, so a second tile with the same id stays.
    if (IsMyTurn()) {
        if (const auto thrown = std::ranges::find(TileIds, tileId); thrown != TileIds.end())
            TileIds.erase(thrown);
    }
    if (GetPlayerFromPosition(nextSeat)) {
        const int seated = static_cast<int>(_players.size());
        // Without a current seat the thrower is taken as the one before nextSeat: with four seated
        // and nextSeat 0, (0 + 4 - 1) % 4 is 3. The check above guarantees at least one seated
        // player, so the divisor is not zero.
        const int thrower =
            _currentPlayingPosition == NoSeat ? (nextSeat + seated - 1) % seated : _currentPlayingPosition;
        AddToStack(thrower, tileId);
        // Also recomputes the previous seat, so that a following pick from the stack finds the
        // tile just added.
        SetCurrentPlayingPosition(nextSeat);
        OnThrowTile.Raise(tileId, nextSeat, autoPlay);
    }
    // An empty pile means no further turn, so no turn start is announced.
    if (PileCount != 0)
        OnTurnStarted.Raise(nextSeat, timer);
}

void ActiveGameModel::GameEnd(std::optional<std::vector<std::vector<int>>> winnerHand, TablePlayerPtr winner,
                              int lastTile, bool isDouble, bool finishedWithWild, bool isDraw)
{
    if (AmISpectator())
        ClearStacks();
    // A draw or a missing winner clears the data, so that an earlier game's winner is not shown.
    // It is settled before the state change and the event, whose handlers may read it.
    if (isDraw || !winner)
        LastWinnerData = nullptr;
    else
        LastWinnerData = std::make_shared<const WinnerData>(std::move(winnerHand), std::move(winner), lastTile,
                                                            finishedWithWild, isDouble, false);
    GameState.SetValue(State::Ending);
    OnGameEnd.Raise();
}

void ActiveGameModel::PlayerGoingDouble(const TablePlayerPtr& player)
{
    if (!IsGameActive || !player)
        return;
    player->IsGoingDouble = true;
    if (player->Position == MyPosition)
        AmIGoingDouble = true;
    OnPlayerGoingDouble.Raise(player->Position);
}

void ActiveGameModel::IllegalStateError()
{
    IsReconnect = true;
    OnIllegalState.Raise();
}

void ActiveGameModel::Reset()
{
    ServerNewGameCountdown = 0;
    InitialPlayerCount = 0;
    IsRematch = false;
    IsGameActive = false;
    // Set without notifying, so observers of the state do not react to the reset as to a new game
    // phase.
    GameState.SetWithoutNotify(State::Starting);
    GameType = GameMode::Default;
    CurrentTableId = -1;
    GameCost = 0;
    AmITableOwner = false;
    ClearGameData();
}

// Clears what belongs to a single game and leaves the table id, cost, mode and ownership to Reset.
void ActiveGameModel::ClearGameData()
{
    _initialPlayers.clear();
    _players.clear();
    _spectators.clear();
    LastWinnerData = nullptr;
    AmIGoingDouble = false;
    PileCount = 0;
    MyPosition = NoSeat;
    _currentPlayingPosition = NoSeat;
    // Goes through the setter, so OnTrumpSet is raised with 0 while the rest of this method has
    // yet to run; its handlers see a partly cleared model.
    SetTrump(0);
    IsReconnect = false;
    IsAnyUserLeft = false;
    TimeLeftTurnForReconnect = 0;
    Multiplier = 1;
    TotalMultiplier = 1;
    GamePot = 0;
    TileIds.clear();
    ClearStacks();
    IsSafeEarned = false;
    _notEnoughChipKickedPlayers.clear();
}

// The match is exact and case-sensitive: "A" and "T" share one mode, while "r" or an empty text
// falls through to Default.
ActiveGameModel::GameMode ToGameMode(std::string_view gameType)
{
    using enum ActiveGameModel::GameMode;
    if (gameType == "R")
        return Vured;
    if (gameType == "A" || gameType == "T")
        return Vedozo;
    if (gameType == "W")
        return WatchPlay;
    if (gameType == "C")
        return ContinuousPlay;
    return Default;
}

} // namespace Quadrel::Core
