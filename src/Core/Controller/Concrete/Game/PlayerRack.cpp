/*
 * Runs the local player's rack by two permissions, to draw and to discard. A turn's start grants
 * the draw, a taken tile swaps it for the discard, and a discard or the turn's end takes both
 * away. Most changes follow one order: alter the grid, cut the sets anew, save the layout, publish
 * the sets to the model. Whoever calls RemoveTile or AddTile alone must do the rest, or the sets
 * stay those of the earlier grid.
 */
#include "Core/Controller/Concrete/Game/PlayerRack.h"

#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view AlertPickTile = "alert_pick_tile";
constexpr std::string_view AlertNotYourTurn = "alert_not_your_turn";
constexpr std::string_view AlertTileAlreadyPicked = "alert_tile_already_picked";
constexpr std::string_view AlertTimeRanOut = "alert_time_ran_out";
constexpr std::string_view AlertLastTurnRanOut = "alert_last_turn_ran_out";

} // namespace

bool PlayerRack::MaySayWhy() const
{
    // Once the game has ended there is no turn to speak of: a press on the pile or a tile then says nothing, where the
    // table's alert would stand over the result.
    return InfoBar && !(ActiveGameModel && ActiveGameModel->GameState.Value() == ActiveGameModel::State::Ending);
}

std::string_view PlayerRack::DiscardRefusal() const
{
    if (ActiveGameModel && ActiveGameModel->IsMyTurn())
        return TurnClock->RanOutLastTurn() ? AlertLastTurnRanOut : AlertPickTile;
    return OffTurnRefusal();
}

std::string_view PlayerRack::OffTurnRefusal() const
{
    return TurnClock->HasRunOut() ? AlertTimeRanOut : AlertNotYourTurn;
}

PlayerRack::PlayerRack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    Rack(serviceLocator, std::move(context)), InfoBar(serviceLocator->Get<InfoBarModel>()),
    RequestService(serviceLocator->Get<IRequestService>()),
    TurnClock(New<OwnTurnClock>(serviceLocator->Get<OwnTurnTime>())),
    _tilePositionDiskRecorder(std::make_unique<TilePositionRecorderDisk>(serviceLocator->Get<IPrefs>()))
{}

PlayerRack::~PlayerRack() = default;

Index2D PlayerRack::GetItemIndex(const TilePtr& tile) const
{
    return _tileListInRack.GetItemIndex(tile);
}

void PlayerRack::UpdateSets()
{
    _tileSets = _tileListInRack.GetSets(Indicator);
}

void PlayerRack::UpdateEmptyTile(const TilePtr& tile)
{
    _tileListInRack.UpdateWithEmptyTile(tile);
    // The layout kept the face-down tile; a reconnection must find the drawn tile by its name in the same cell.
    SaveLayout();
}

void PlayerRack::SetSets(std::vector<TileSetPtr> sets)
{
    _tileSets = std::move(sets);
}

int PlayerRack::GetTileCount() const
{
    return _tileListInRack.Count();
}

bool PlayerRack::IsTrumpTurn() const
{
    return ActiveGameModel && ActiveGameModel->IsTrumpTurn;
}

bool PlayerRack::HoldsIndicatorTwin() const
{
    // Without a valid indicator there is no face to compare. The id test inside the search matters
    // as well: a tile whose id is outside the indicator ids does not count as a twin, whatever its
    // face.
    if (!Tile::IsIndicatorId(Indicator))
        return false;
    const Tile indicator(Indicator);
    return static_cast<bool>(_tileListInRack.Find([&indicator](const Tile& tile) {
        return Tile::IsIndicatorId(tile.Id()) && tile.Index() == indicator.Index() && tile.Color() == indicator.Color();
    }));
}

void PlayerRack::RemoveTile(const TilePtr& tile)
{
    _tileListInRack.Remove(tile);
}

bool PlayerRack::TryToMoveTileSetAt(const TileSetPtr& tileSet, Index2D targetIndex, const TilePtr& holdingTile)
{
    const bool moved = tileSet && _tileListInRack.TryToMoveTileSet(*tileSet, targetIndex, holdingTile);
    if (moved) {
        UpdateSets();
        SaveLayout();
    }
    OnSorted();
    return moved;
}

bool PlayerRack::TryToPushTileToStackPile(const TilePtr& tile, bool doubleClick)
{
    if (!_canPushTile) {
        if (MaySayWhy())
            InfoBar->AddMessage(Util::Localized(DiscardRefusal()));
        return false;
    }
    const auto pin = Self(this);
    PushToStackPile(tile, false);
    RemoveTile(tile);
    // Both permissions fall before the discard is handed on, so a second discard that arrives
    // during that call is refused rather than throwing another tile.
    SetPermissions(false, false);
    OnTilePushedToStackPile(tile, doubleClick);
    UpdateSets();
    SaveLayout();
    OnSorted();
    return true;
}

// Differs from the player's own discard in two ways: a missing permission passes in silence, and
// OnTilePushedToStackPile is not called, so the throw is not handed to the server as his move.
void PlayerRack::PushTileToStackPileForAutoThrow(const TilePtr& tile)
{
    if (!_canPushTile)
        return;
    const auto pin = Self(this);
    PushToStackPile(tile, false);
    RemoveTile(tile);
    SetPermissions(false, false);
    UpdateSets();
    SaveLayout();
    OnSorted();
}

bool PlayerRack::TryToInsertAt(Index2D index, const TilePtr& tile)
{
    if (!tile)
        return false;
    // A tile moved within the rack leaves its old cell first; inserted straight away it would
    // stand in the grid twice, and its old cell would count as filled when the others shift.
    RemoveTile(tile);
    const bool intoEmptyCell = _tileListInRack.TryToInsertWithShiftingAt(index, tile);
    UpdateSets();
    SaveLayout();
    OnSorted();
    return intoEmptyCell;
}

IPlayerRack::SortJob PlayerRack::MakeSortJob(TarvoSorter::SortType type)
{
    if (ActiveGameModel)
        ActiveGameModel->LastSortType = type;
    // The worker gets its own copy of the grid and of the sorter, memo included, so that the main thread may go on
    // changing the rack, replacing the sorter or finishing meanwhile.
    return SortJob{_tileListInRack, std::make_shared<TarvoSorter>(*_smartSorter), Indicator, type};
}

IPlayerRack::SortJob PlayerRack::PairSort()
{
    return MakeSortJob(TarvoSorter::SortType::Pair);
}

IPlayerRack::SortJob PlayerRack::SmartSort()
{
    return MakeSortJob(TarvoSorter::SortType::Regular);
}

TilePtr PlayerRack::GetItemAt(Index2D index) const
{
    if (index.ColumnIndex < 0 || index.ColumnIndex >= _tileListInRack.ColumnCount() || index.RowIndex < 0 ||
        index.RowIndex >= _tileListInRack.RowCount())
        return nullptr;
    return _tileListInRack[index];
}

TileSetPtr PlayerRack::TryToGetSet(const TilePtr& tile) const
{
    // Looks through the sets as last cut, so UpdateSets must have followed the latest grid change.
    // Tiles are matched as objects, not by id: another tile object with the same id is not found.
    for (const auto& set : _tileSets) {
        if (!set || !set->IsSorted())
            continue;
        const auto& tiles = set->GetTiles();
        if (std::find(tiles.begin(), tiles.end(), tile) != tiles.end())
            return set;
    }
    return nullptr;
}

// Builds the hand for the server group by group, leaving out the finishing tile, which goes
// separately by its id. Sets already in order are sent without the sorter, the others go through
// it first. The finishing tile is not removed from the rack here, nor do the permissions change.
void PlayerRack::TryFinishGame(const TilePtr& finishedTile)
{
    if (!finishedTile)
        return;
    std::vector<std::vector<int>> hand;
    for (const auto& set : _tileListInRack.GetSets(Indicator, finishedTile)) {
        if (set->Count() <= 1)
            continue;
        if (set->IsSorted() && set->IsReversed())
            set->Reverse();
        std::vector<int> ids;
        for (const auto& tile : set->GetTiles())
            if (tile->Id() != finishedTile->Id())
                ids.push_back(tile->Id());
        if (set->IsSorted()) {
            hand.push_back(std::move(ids));
            continue;
        }
        const auto type =
            set->Count() == TileSet::PairCount ? TarvoSorter::SortType::Pair : TarvoSorter::SortType::Regular;
        // A set may be split here: should the sorter return lists of 3 and 1 tiles, the 3 become a
        // group and the single one is left out, as lone tiles are above.
        if (const auto sorted = _smartSorter->Sort(ids, Indicator, static_cast<int>(ids.size()), type))
            for (const auto& list : *sorted)
                if (list.size() > 1)
                    hand.push_back(list);
    }
    if (RequestService)
        RequestService->SendGameEnd(finishedTile->Id(), hand);
}

void PlayerRack::ApplySort(const RackList& grid)
{
    _tileListInRack.ApplySort(grid);
    UpdateSets();
    OnSorted();
    if (ActiveGameModel && ActiveGameModel->IsGameActive)
        SaveLayout();
}

void PlayerRack::SendTrumpRequest(int /*tileId*/)
{
    if (ActiveGameModel && ActiveGameModel->IsMyTurn() && RequestService)
        RequestService->SendTrump();
}

void PlayerRack::OnSavedTilesRetrievedFromDisk()
{
    UpdateSets();
    if (const auto view = PlayerRackView())
        view->RefreshPositionsByIndex();
}

bool PlayerRack::CanDraw()
{
    if (_canDrawTile)
        return true;
    // On turn with neither permission, as between his discard and OnTurnEnded, the refusal stays
    // silent: TryToPushTileToStackPile has set both to false while _onTurn is still true.
    if (MaySayWhy()) {
        if (!_onTurn)
            InfoBar->AddMessage(Util::Localized(OffTurnRefusal()));
        else if (_canPushTile)
            InfoBar->AddMessage(Util::Localized(AlertTileAlreadyPicked));
    }
    return false;
}

void PlayerRack::PushTile(const TilePtr& tile, bool fromLeft)
{
    // Kept only for a take from the left; a draw from the pile clears it, so TryToPullTile can
    // undo nothing but the left take.
    _pulledTileFromLeft = fromLeft ? tile : nullptr;
    SetPermissions(false, true);
    // His own take is from the left, or the pile's face-down tile until the server names it.
    TurnClock->Drew(!_handedTile && (fromLeft || !tile || tile->Id() == Tile::PooledTileId));
    // A taken tile stands apart from the player's sets while the rack has room for it: in the first empty cell it
    // would often close the gap between two sets, which then read as one, and an arrangement that finished would not.
    if (tile)
        _tileListInRack.AddToEmptyWithBothSide(tile);
    UpdateSets();
    SaveLayout();
    OnSorted();
}

bool PlayerRack::PushHandedTile(const std::function<bool()>& push)
{
    // PushTile reads this flag while `push` runs and then does not report the tile to the clock as
    // the player's own draw, so a notice over the rack stays. Without it a face-down tile would
    // pass for his own.
    _handedTile = true;
    const bool pushed = push();
    _handedTile = false;
    return pushed;
}

bool PlayerRack::TryToPullTile(const TilePtr& tile)
{
    // The null test is needed, since with nothing taken from the left both sides would be null and
    // match. On success the permissions go back from discard to draw, and the forgotten tile makes
    // a second pull of it fail.
    if (!tile || tile != _pulledTileFromLeft)
        return false;
    SetPermissions(true, false);
    _pulledTileFromLeft.reset();
    RemoveTile(tile);
    return true;
}

void PlayerRack::AddTiles(const std::vector<TilePtr>& tiles)
{
    for (const auto& tile : tiles)
        AddTile(tile);
    UpdateSets();
    if (const auto view = PlayerRackView())
        view->OnTilesAdded(tiles, false, false);
    OnSorted();
}

void PlayerRack::AddTilesForGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile)
{
    for (const auto& set : sets)
        for (const auto& tile : set->GetTiles())
            AddTile(tile);
    // The stars of a Vured hand are counted by its end popup; the rack lays the hand out with the finishing tile.
    if (const auto view = PlayerRackView()) {
        if (ActiveGameModel && ActiveGameModel->GameType == Core::ActiveGameModel::GameMode::Vured)
            view->OnVuredGameEnd(sets, lastThrownTile);
        else
            view->OnEndGameTilesAdded(sets);
    }
    SetSets(sets);
    UpdateSets();
}

void PlayerRack::Reset()
{
    if (const auto view = GetRackView())
        view->Reset();
    _pulledTileFromLeft.reset();
    SetPermissions(false, false);
    _tileListInRack.Clear();
    // A new sorter drops the memo gathered so far. Sort jobs already handed out are not disturbed,
    // as each carries its own copy.
    _smartSorter = std::make_shared<TarvoSorter>();
}

void PlayerRack::OnTileDrawn()
{
    SetPermissions(false, true);
    _onTurn = true;
}

void PlayerRack::OnTurnStarted()
{
    _canDrawTile = true;
    _onTurn = true;
}

void PlayerRack::OnTurnEnded()
{
    _pulledTileFromLeft.reset();
    SetPermissions(false, false);
    _onTurn = false;
}

void PlayerRack::AddTile(const TilePtr& tile)
{
    if (tile)
        _tileListInRack.Add(tile);
}

void PlayerRack::OnSorted()
{
    if (!ActiveGameModel)
        return;
    // The sets must be in the model before the signal, or its listeners would read the previous
    // ones. They are whatever was last cut or set, so after a grid change UpdateSets has to come
    // first.
    ActiveGameModel->SortedTiles = _tileSets;
    ActiveGameModel->SortFinished();
}

void PlayerRack::SaveLayout()
{
    _tilePositionDiskRecorder->SaveTilePositions(_tileListInRack);
}

} // namespace Quadrel::Core
