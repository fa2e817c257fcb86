/*
 * Sends the pool's top tile view to the rack at the given index; with no view left, nothing moves.
 */
#include "Core/View/Concrete/Game/BasicRemotePoolView.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

using namespace Platform;

void BasicRemotePoolView::OnTilePushedToRack(const TilePtr&, int rackIndex)
{
    // The tile argument is ignored, so the view flies without being told which tile it stands for.
    const auto view = TakeTopTileView().Lock();
    if (!view)
        return;
    view->QuickFlipTile(true);
    if (const auto rack = RackViewAt(rackIndex))
        rack->Push(view);
}

} // namespace Quadrel::Core
