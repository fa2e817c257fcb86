/*
 * Shows tiles entering and leaving a rack whose contents are not drawn. Views are borrowed from
 * the shared Rack: a pushed one flies to this node and is given back on landing, while a discard
 * gets a fresh one that starts here and goes on to the stack.
 */
#include "Core/View/Concrete/Game/BasicRemoteRackView.h"

#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using namespace Platform;

void BasicRemoteRackView::SetPosition(TablePosition position)
{
    GetNode().SetSorting(BoardSorting);
    for (const auto& [place, at] : Places)
        if (place == position)
            at.Follow(GetNode());
}

// Returns an empty handle when the rack is gone or has no view to give, so callers must lock the
// result and check it.
TileViewHandle BasicRemoteRackView::GetTileView(const TilePtr& tile)
{
    const auto rack = Rack.Lock();
    const auto view = rack ? rack->GetTileView().Lock() : nullptr;
    if (!view)
        return {};
    view->SetTile(tile);
    view->InputListener = Handle<ITileInputListener>(this);
    view->GetNode().SetLocalPosition(GetNode().LocalPosition());
    return view;
}

void BasicRemoteRackView::Push(const TileViewHandle& tileView)
{
    const auto view = tileView.Lock();
    const auto rack = Rack.Lock();
    if (!view || !rack)
        return;
    // Input goes off before the flight starts, so the tile can't be grabbed on its way to the
    // pool.
    view->SetInputEnabled(false);
    rack->RunTileMoveEvent(GetPushMoveEvent(view));
}

QueueableEventPtr BasicRemoteRackView::GetPushMoveEvent(const TileViewHandle& tileView)
{
    const auto move =
        New<TileMoveEvent>(tileView, GetNode().LocalPosition(), TileWidth, TileHeight, TimeSpan::FromSeconds(0.6), 0);
    move->OnCompleted.AddForEventLifetime(this, [this, tileView] {
        // The tile disappears into the rack: its view goes back to the pool.
        if (const auto rack = Rack.Lock())
            rack->AddToPool(tileView);
    });
    return move;
}

void BasicRemoteRackView::OnTilePushedToStackPile(const TilePtr& tile, bool)
{
    const auto view = GetTileView(tile).Lock();
    if (!view)
        return;
    view->QuickFlipTile(false);
    PushToStack(view);
}

} // namespace Quadrel::Core
