#pragma once

#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerPoolPileView.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPoolListener.h"
#include "Core/View/Interface/Game/IPoolPileView.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The seated player's pile: dragging its top tile draws it, and the drag goes on in the rack. A tap on the pile
/// itself, away from its top tile, tells the player why he may not draw, if he may not.
class BasicPlayerPoolView final : public PoolView,
                                  public virtual IPlayerPoolPileView,
                                  public virtual Platform::IPointerClickHandler
{
public:
    void SetPlayerPool(const Handle<IPlayerPool>& playerPool) override { _playerPool = playerPool; }
    void SetPlayerRackView(const Handle<IPlayerRackView>& rackView) override { _rackView = rackView; }
    void OnTilePushedToRack(const TilePtr& tile, int rackIndex) override;
    void OnTileBeginDrag(TileView& view, Platform::Vector3 position) override;
    void OnEmptyButtonPressed();
    void OnPointerClick(const Platform::PointerEvent&) override { OnEmptyButtonPressed(); }

private:
    Handle<IPlayerPool> _playerPool;
    Handle<IPlayerRackView> _rackView;
    bool _pushedToPlayer = false;
    Platform::Vector3 _dragPosition;
};

} // namespace Quadrel::Core
