#pragma once

#include "Core/Game/RackList.h"
#include "Core/Game/TarvoSorter.h"
#include "Core/View/Interface/Game/IRack.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

/// What the local player's rack view calls on its controller.
class IPlayerRack : public virtual IRack
{
public:
    /// Throws `TileIndexNotFoundException` when the tile is not on the rack.
    virtual Index2D GetItemIndex(const TilePtr& tile) const = 0;
    virtual void UpdateSets() = 0;
    virtual void UpdateEmptyTile(const TilePtr& tile) = 0;
    virtual void SetSets(std::vector<TileSetPtr> sets) = 0;
    virtual int GetTileCount() const = 0;
    virtual bool IsTrumpTurn() const = 0;
    /// Whether a tile of the indicator's colour and number lies on the rack: only that tile shows the indicator.
    virtual bool HoldsIndicatorTwin() const = 0;
    virtual void RemoveTile(const TilePtr& tile) = 0;
    virtual bool TryToMoveTileSetAt(const TileSetPtr& tileSet, Index2D targetIndex, const TilePtr& holdingTile) = 0;
    virtual bool TryToPushTileToStackPile(const TilePtr& tile, bool doubleClick) = 0;
    virtual void PushTileToStackPileForAutoThrow(const TilePtr& tile) = 0;
    virtual bool TryToInsertAt(Index2D index, const TilePtr& tile) = 0;
    /// The rack's tiles and the sorter that the worker may use: read on the main thread, so that the worker never
    /// touches the live grid. Also records the sort type in the table model.
    struct SortJob
    {
        RackList Snapshot;
        std::shared_ptr<TarvoSorter> Sorter;
        int Indicator = 0;
        TarvoSorter::SortType Type = TarvoSorter::SortType::Regular;
        /// The sorted layout, or none; safe to call on a worker thread.
        std::optional<RackList> Run() const { return Snapshot.Sort(*Sorter, Indicator, Type); }
    };
    virtual SortJob PairSort() = 0;
    virtual SortJob SmartSort() = 0;
    virtual TilePtr GetItemAt(Index2D index) const = 0;
    virtual TileSetPtr TryToGetSet(const TilePtr& tile) const = 0;
    virtual void TryFinishGame(const TilePtr& finishedTile) = 0;
    virtual void ApplySort(const RackList& grid) = 0;
    virtual void GoToDouble(std::function<void()> onDouble, bool show) = 0;
    virtual void SendTrumpRequest(int tileId) = 0;
};

} // namespace Quadrel::Core
