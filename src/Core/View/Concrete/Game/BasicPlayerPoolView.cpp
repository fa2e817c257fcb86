#include "Core/View/Concrete/Game/BasicPlayerPoolView.h"

#include "Core/Logging/Logger.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

using namespace Platform;

void BasicPlayerPoolView::OnTilePushedToRack(const TilePtr& tile, int rackIndex)
{
    const auto view = TakeTopTileView().Lock();
    if (!view)
        return;
    view->QuickFlipTile(true);
    const auto rack = RackViewAt(rackIndex);
    const auto local = _rackView.Lock();
    const bool toLocal = rack && local && rack.get() == static_cast<IRackView*>(local.get());
    // A tile that the server has named lands face up in the player's rack under that name, whether the server drew
    // it for him or named it before it reached his rack; only his own drag brings the face-down tile.
    const bool named = tile->Id() != Tile::PooledTileId;
    if (tile->IsAutoMove() || (toLocal && named && !_pushedToPlayer)) {
        view->SetTile(tile);
        if (rack)
            rack->Push(view);
        view->QuickFlipTile(!toLocal);
        if (toLocal)
            local->UpdateLastPulledFromPoolTile(tile);
        Logger::Info("Pool pile pushed tile to user");
    } else if (toLocal) {
        if (_pushedToPlayer) {
            local->PushWithDrag(view, _dragPosition);
            Logger::Info("Used draw tile from pool pile");
        } else {
            local->Push(view);
            Logger::Info("Pool pile pushed tile to user");
        }
    } else if (rack) {
        rack->Push(view);
        Logger::Info("Pool pile pushed tile to remote user");
    }
    _pushedToPlayer = false;
}

void BasicPlayerPoolView::OnTileBeginDrag(TileView& view, Vector3 position)
{
    _dragPosition = position;
    _pushedToPlayer = true;
    if (const auto pool = _playerPool.Lock())
        pool->TryToPushTileToPlayerRack(view.GetTile());
    _pushedToPlayer = false;
}

void BasicPlayerPoolView::OnEmptyButtonPressed()
{
    if (const auto pool = _playerPool.Lock())
        pool->TriggerAlertIfAny();
}

} // namespace Quadrel::Core
