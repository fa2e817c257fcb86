#pragma once

#include "Core/Game/TarvoSorter.h"
#include "Core/Game/Tile.h"
#include "Core/Game/TileSet.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Event.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The local player's rack view.
class IPlayerRackView : public virtual IRackView
{
public:
    virtual void OnTilesAdded(const std::vector<TilePtr>& tiles, bool isAnyDouble, bool isGameEnd) = 0;
    virtual void SmartSort(TarvoSorter::SortType sortType) = 0;
    virtual void SetSortButtons(bool isActive) = 0;
    virtual std::vector<TileViewHandle> GetTileViews() const = 0;
    virtual void OnPlayerGoDouble() = 0;
    virtual void OnEndGameTilesAdded(const std::vector<TileSetPtr>& sets) = 0;
    /// The winning hand of a Vured table: the rack shrinks a little and the finishing tile stands beside it.
    virtual void OnVuredGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile) = 0;
    /// The finishing tile shown beside the rack at the end of a Vured hand, or none.
    virtual TileViewHandle GetLastThrownTileView() const = 0;
    virtual void PushWithDrag(const TileViewHandle& tileView, Platform::Vector3 position) = 0;
    virtual void RefreshPositionsByIndex() = 0;
    /// The server named the tile drawn face down from the pile.
    virtual void UpdateLastPulledFromPoolTile(const TilePtr& tile) = 0;
    /// A word over the rack about the player's own turn: the seconds left of it, `urgent`, or what the clock did;
    /// an empty text takes it away.
    virtual void ShowTurnNotice(const std::string& text, bool urgent) = 0;

    /// The winning hand of a Vured table is laid out: its tile views in hand order and the finishing tile's, or none.
    Runtime::Event<const std::vector<TileViewHandle>&, const TileViewHandle&> OnVuredGameEndLaidOut;
};

} // namespace Quadrel::Core
