/*
 * Gives the dragged top tile to the rack only once the listener's TryToPush accepts it; a refusal
 * or a missing listener leaves the stack as it was.
 */
#include "Core/View/Concrete/Game/BasicPlayerStackView.h"

#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

using namespace Platform;

void BasicPlayerStackView::OnTilePushedToRack(const TilePtr& tile)
{
    if (!_dragging)
        StackView::OnTilePushedToRack(tile);
}

void BasicPlayerStackView::OnTileBeginDrag(TileView& view, Vector3 position)
{
    const auto listener = _listener.Lock();
    // Set only around TryToPush: a push reported back during that call would otherwise also run
    // the base class's handling of the same tile.
    _dragging = true;
    const bool taken = listener && listener->TryToPush(view.GetTile());
    _dragging = false;
    if (!taken)
        return;
    const auto rack = As<IPlayerRackView>(DrawerRackView.Lock());
    PopTop();
    view.QuickFlipTile(view.GetTile() && view.GetTile()->IsJoker());
    if (rack)
        rack->PushWithDrag(Self(&view), position);
}

} // namespace Quadrel::Core
