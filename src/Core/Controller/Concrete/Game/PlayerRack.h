#pragma once

#include "Core/Controller/Concrete/Game/IPlayerRack.h"
#include "Core/Controller/Concrete/Game/OwnTurnClock.h"
#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Game/RackList.h"
#include "Core/Record/IRestoredRack.h"
#include "Core/Record/TilePositionRecorder.h"
#include "Core/Record/TilePositionRecorderDisk.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Runtime/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quadrel::Core {

class InfoBarModel;
class IRequestService;

/// The local player's rack: the grid of tiles, the sets cut from it, and the turn permissions (may draw, may
/// discard). It carries out the player's draws, discards, rearrangements, sorts and finishing at once, sends the
/// requests, and keeps the layout recorded so that it survives a reconnection; the table model changes only when the
/// server answers.
class PlayerRack : public Rack, public virtual IPlayerRack, public IRestoredRack
{
public:
    PlayerRack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~PlayerRack() override;

    // IPlayerRack
    Index2D GetItemIndex(const TilePtr& tile) const override;
    void UpdateSets() override;
    void UpdateEmptyTile(const TilePtr& tile) override;
    void SetSets(std::vector<TileSetPtr> sets) override;
    int GetTileCount() const override;
    bool IsTrumpTurn() const override;
    bool HoldsIndicatorTwin() const override;
    void RemoveTile(const TilePtr& tile) override;
    bool TryToMoveTileSetAt(const TileSetPtr& tileSet, Index2D targetIndex, const TilePtr& holdingTile) override;
    bool TryToPushTileToStackPile(const TilePtr& tile, bool doubleClick) override;
    void PushTileToStackPileForAutoThrow(const TilePtr& tile) override;
    bool TryToInsertAt(Index2D index, const TilePtr& tile) override;
    SortJob PairSort() override;
    SortJob SmartSort() override;
    TilePtr GetItemAt(Index2D index) const override;
    TileSetPtr TryToGetSet(const TilePtr& tile) const override;
    void TryFinishGame(const TilePtr& finishedTile) override;
    void ApplySort(const RackList& grid) override;
    void SendTrumpRequest(int tileId) override;

    // IRestoredRack
    void OnSavedTilesRetrievedFromDisk() override;
    bool HasView() const override { return static_cast<bool>(RackView); }

    // Rack
    /// When false, tells the player why in the info bar.
    bool CanDraw() override;
    void PushTile(const TilePtr& tile, bool fromLeft) override;
    bool TryToPullTile(const TilePtr& tile) override;
    /// Runs `push`, which brings a tile that the server hands him rather than one he takes, and tells whether it did.
    bool PushHandedTile(const std::function<bool()>& push);

    void AddTiles(const std::vector<TilePtr>& tiles);
    /// Lays out the winning hand at the end of a game.
    void AddTilesForGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile);
    /// Empties the rack and takes the permissions away; whether it is the player's turn does not change.
    void Reset();

    void OnTileDrawn();
    void OnTurnStarted();
    void OnTurnEnded();

    bool MayDraw() const { return _canDrawTile; }
    bool MayDiscard() const { return _canPushTile; }
    bool OnTurn() const { return _onTurn; }
    const RackList& Grid() const { return _tileListInRack; }
    const std::vector<TileSetPtr>& Sets() const { return _tileSets; }
    TilePositionRecorderDisk& TilePositionDiskRecorder() { return *_tilePositionDiskRecorder; }

protected:
    /// Hands the discard to the server.
    virtual void OnTilePushedToStackPile(const TilePtr& tile, bool doubleClick) = 0;
    virtual std::string GetUserId() const = 0;
    void AddTile(const TilePtr& tile);
    RackList& MutableGrid() { return _tileListInRack; }
    /// Stores the sets in the model and tells its listeners.
    void OnSorted();
    void SaveLayout();
    SortJob MakeSortJob(TarvoSorter::SortType type);
    std::shared_ptr<IPlayerRackView> PlayerRackView() const { return As<IPlayerRackView>(RackView.Lock()); }
    void SetPermissions(bool canDraw, bool canPush) { _canDrawTile = canDraw, _canPushTile = canPush; }
    void SetOnTurn(bool onTurn) { _onTurn = onTurn; }
    void ForgetPulledTile() { _pulledTileFromLeft.reset(); }

    std::shared_ptr<InfoBarModel> InfoBar;
    std::shared_ptr<IRequestService> RequestService;
    /// The player's own turn clock over the rack.
    std::shared_ptr<OwnTurnClock> TurnClock;

private:
    /// Whether a refused draw or discard may tell the player why on the info bar.
    bool MaySayWhy() const;
    /// Why a discard is refused: the player must draw first, perhaps because the server played his last turn, or
    /// it is not his turn.
    std::string_view DiscardRefusal() const;
    /// Why a press off the player's turn is refused: his time ran out, or it is another's turn.
    std::string_view OffTurnRefusal() const;

    RackList _tileListInRack;
    std::vector<TileSetPtr> _tileSets;
    bool _canDrawTile = false;
    bool _canPushTile = false;
    bool _onTurn = false;
    TilePtr _pulledTileFromLeft;
    /// A push now brings a tile the server hands him.
    bool _handedTile = false;
    std::shared_ptr<TarvoSorter> _smartSorter = std::make_shared<TarvoSorter>();
    std::unique_ptr<TilePositionRecorderDisk> _tilePositionDiskRecorder;
};

} // namespace Quadrel::Core
