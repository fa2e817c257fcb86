/*
 * Shows the draw pile and lends out its one top tile view. The view comes from the pool listener
 * in OnTopTileUpdated, leaves through TakeTopTileView when a tile goes to the stack, and is given
 * back in Dispose. The count, the indicator and its wiggle are only properties set on the QML
 * root, and those calls do nothing without a root.
 */
#include "Core/View/Concrete/Game/PoolView.h"

#include "Core/Logging/Logger.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

namespace Quadrel::Core {

using namespace Platform;

void PoolView::Initialize()
{
    ObjectView::Initialize();
    GetNode().SetLocalPosition(Place);
    GetNode().SetSorting(BoardSorting);
    GetNode().SetLayer(std::string(TrumpLayer));
    if (!GetNode().Get<BoxCollider2D>())
        GetNode().Add<BoxCollider2D>(Vector2{3, 1.9f});
}

void PoolView::OnTopTileUpdated(const TilePtr& tile)
{
    // A top tile already in place is kept; another view is asked for only once TakeTopTileView has
    // emptied the handle.
    if (!tile || _topTileView)
        return;
    const auto listener = PoolListener.Lock();
    const auto view = listener ? listener->GetTileView().Lock() : nullptr;
    if (!view)
        return;
    view->SetTile(tile);
    view->InputListener = Handle<ITileInputListener>(this);
    // The offset is added in the space of the pile's parent: with the default values the tile lies
    // at (-0.44, 0.66, 0).
    view->GetNode().SetLocalPosition(GetNode().LocalPosition() + TopTileOffset);
    view->SetWidth(PoolTileWidth);
    view->SetHeight(PoolTileHeight);
    view->GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
    view->QuickFlipTile(true);
    _topTileView = view;
}

void PoolView::AddRackView(const Handle<IRackView>& rackView)
{
    // The rack gets the pile's position once, at this moment, so Initialize must have placed the
    // pile before.
    if (const auto rack = rackView.Lock())
        rack->SetPoolViewPosition(GetNode().Position());
    RackViews.push_back(rackView);
}

std::shared_ptr<IRackView> PoolView::RackViewAt(int index) const
{
    // Indices follow the order of the AddRackView calls. An index out of range gives null, and so
    // does a rack that is gone.
    if (index < 0 || index >= static_cast<int>(RackViews.size()))
        return nullptr;
    return RackViews[static_cast<std::size_t>(index)].Lock();
}

TileViewHandle PoolView::TakeTopTileView()
{
    // Taking empties the handle in the same step, so one view is never handed out twice.
    return std::exchange(_topTileView, {});
}

void PoolView::OnTilePushedToStack(const TilePtr& tile)
{
    const auto view = TakeTopTileView().Lock();
    if (!view)
        return;
    // The view has been standing in for an unseen tile, so it gets the real one before it is
    // turned over.
    view->SetTile(tile);
    view->QuickFlipTile(false);
    if (const auto stack = StackView.Lock())
        stack->OnTilePushedFromPool(view);
}

void PoolView::OnTileCountChanged(int count)
{
    if (QQuickItem* root = Root())
        root->setProperty("count", count);
}

void PoolView::SetTrumpTile(int tileId)
{
    QQuickItem* root = Root();
    if (!root || tileId < 0 || tileId > Tile::PooledTileId)
        return;
    const Tile indicator(tileId);
    root->setProperty("indicatorShown", true);
    root->setProperty("indicatorNumber", indicator.Index());
    root->setProperty("indicatorColor", static_cast<int>(indicator.Color()));
}

void PoolView::OnShowedTrump()
{
    QQuickItem* root = Root();
    if (!root)
        return;
    root->setProperty("wiggleShown", true);
    const auto set = [root](float degrees) { root->setProperty("wiggle", degrees); };
    const auto wiggle = Tweens::NewSequence(&GetNode());
    for (int count = 0; count < WiggleCount; ++count) {
        // Each round swings from 12 to -12 degrees and back, so the rounds join without a jump.
        // Ten rounds of two 0.2 s steps last 4 s.
        wiggle->Append(*Tweens::Value(&GetNode(), Rotation, -Rotation, WiggleStep.TotalSeconds(), set));
        wiggle->Append(*Tweens::Value(&GetNode(), -Rotation, Rotation, WiggleStep.TotalSeconds(), set));
    }
    wiggle->OnComplete([root] {
        root->setProperty("wiggleShown", false);
        root->setProperty("wiggle", 0);
    });
}

void PoolView::Dispose()
{
    // The view goes back to the listener before the base class disposes the pile.
    if (const auto listener = PoolListener.Lock())
        listener->AddToPool(TakeTopTileView());
    ObjectView::Dispose();
}

} // namespace Quadrel::Core
