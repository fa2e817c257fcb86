/*
 * Keeps the stack's tile views in a list from bottom to top, the last being the top tile. Tiles
 * enter all at once through OnFilled or gliding through GetPushCommand, and leave through PopTop
 * or Reset. A gliding tile is in the list from the start and also in _arriving until its move
 * completes. After a fill, a push, a landing or a pop, RefreshCovered decides anew which faces are
 * drawn.
 */
#include "Core/View/Concrete/Game/StackView.h"

#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quadrel::Core {

using namespace Platform;

void StackView::Initialize()
{
    ObjectView::Initialize();
    GetNode().SetLayer(std::string(ContainerLayer));
    GetNode().SetSorting(BoardSorting);
    if (!GetNode().Get<BoxCollider2D>())
        GetNode().Add<BoxCollider2D>(Vector2{1.1f, 1.45f});
}

void StackView::SetPosition(TablePosition position)
{
    _position = position;
    for (const auto& [place, at] : Places)
        if (place == position) {
            ObjectPositioner& positioner = at.Follow(GetNode());
            // The exchange lets only the first matching call subscribe, so repeated calls do not
            // stack up handlers.
            if (!std::exchange(_following, true))
                positioner.OnUpdated.AddForEventLifetime(this, [this] { OnMoved(); });
            OnMoved();
        }
}

void StackView::OnMoved()
{
    const Vector3 at = GetNode().LocalPosition();
    // Only the latest push is tracked. The local copy keeps the move alive during Terminate; a
    // move that is not running gets the new point as its target instead.
    if (const auto move = _latestMove) {
        if (move->IsRunning())
            move->Terminate();
        else
            move->Retarget(at);
    }
    for (const auto& handle : _tileViews)
        if (const auto view = handle.Lock())
            view->GetNode().SetLocalPosition(at);
}

std::shared_ptr<TileView> StackView::TopView() const
{
    return _tileViews.empty() ? nullptr : _tileViews.back().Lock();
}

void StackView::OnFilled(const std::vector<TilePtr>& tiles)
{
    if (tiles.empty() || !TilePool)
        return;
    int order = 0;
    for (const auto& tile : tiles) {
        const auto view = TilePool->GetTileView().Lock();
        // A view the pool cannot supply is skipped without using up an order, so the orders stay
        // 0, 2, 4 and so on.
        if (!view)
            continue;
        view->SetTile(tile);
        view->QuickFlipTile(false);
        view->GetNode().SetLocalPosition(GetNode().LocalPosition());
        view->InputListener = Handle<ITileInputListener>(this);
        view->SetInputEnabled(false);
        view->SetWidth(StackTileWidth);
        view->SetHeight(StackTileHeight);
        view->GetNode().SetSorting(Sorting{SortingLayer::Tile, order});
        order += 2;
        _tileViews.emplace_back(view);
    }
    // The loop switched input off for each new view; only the top one gets it back.
    if (const auto top = TopView())
        top->SetInputEnabled(true);
    RefreshCovered();
}

void StackView::PopTop()
{
    if (_tileViews.empty())
        return;
    // Once off the list, the view is out of RefreshCovered's reach, so its flag is cleared here.
    if (const auto top = _tileViews.back().Lock())
        top->SetCovered(false);
    _tileViews.pop_back();
    RefreshCovered();
}

void StackView::RefreshCovered()
{
    std::erase_if(_arriving, [](const TileViewHandle& view) { return !view.Lock(); });
    bool covered = false;
    // Walks from the top down. With A, B and a gliding C on top, C is drawn and covers nothing, B
    // is drawn and covers, and A is covered; once C lands, B is covered too.
    for (auto it = _tileViews.rbegin(); it != _tileViews.rend(); ++it) {
        const auto view = it->Lock();
        if (!view)
            continue;
        view->SetCovered(covered);
        const bool arriving =
            std::ranges::any_of(_arriving, [&](const TileViewHandle& on) { return on.Get() == view.get(); });
        covered = covered || !arriving;
    }
}

void StackView::OnTilePushedToRack(const TilePtr& tile)
{
    // Taken before PopTop, so the view is still at hand for the rack after it has left the list.
    const auto top = TopView();
    if (!top)
        return;
    if (top->GetTile() == tile)
        PopTop();
    if (const auto rack = DrawerRackView.Lock())
        rack->Push(top);
    // The tile laid bare takes no input; a later push or fill enables its own top tile.
    if (const auto next = TopView())
        next->SetInputEnabled(false);
}

void StackView::OnTilePushedFromPool(const TileViewHandle& tileView)
{
    if (const auto listener = StackListener.Lock())
        listener->RunTileMoveEvent(GetPushCommand(tileView));
}

TileMoveEventPtr StackView::GetPushCommand(const TileViewHandle& tileView)
{
    const auto view = tileView.Lock();
    if (!view)
        return nullptr;
    view->InputListener = Handle<ITileInputListener>(this);
    // Must come before the new view joins the list, as TopView would then return the new one.
    if (const auto top = TopView())
        top->SetInputEnabled(false);
    view->QuickFlipTile(false);
    _tileViews.emplace_back(view);
    _arriving.emplace_back(view);
    RefreshCovered();
    view->SetInputEnabled(true);
    const auto move = GetPushMoveEvent(view);
    _latestMove = move;
    // A hand that ends while the tile flies pools the view first; a view without a tile then counts as ordinary.
    move->OnCompleted.AddForEventLifetime(this, [this, tileView] {
        // The tile now lies on the stack, so the refresh after this covers the one beneath it.
        std::erase_if(_arriving, [&](const TileViewHandle& on) { return on.Get() == tileView.Get(); });
        RefreshCovered();
        if (const auto landed = tileView.Lock(); landed && landed->IsVuredTile())
            OnVuredTileThrown.Raise(tileView, landed->GetTile()->Id());
    });
    return move;
}

void StackView::PlayVuredStar(const TileViewHandle& tileView, Vector3 target, Action onLanded)
{
    if (const auto view = tileView.Lock())
        view->TriggerVuredAnimation(target, std::move(onLanded));
}

std::shared_ptr<TileMoveEvent> StackView::GetPushMoveEvent(const TileViewHandle& tileView)
{
    // The new view is already counted: a push onto three tiles passes 2 * 4 = 8, above the 0, 2
    // and 4 that OnFilled gave.
    return New<TileMoveEvent>(tileView, GetNode().LocalPosition(), StackTileWidth, StackTileHeight, PushGlide,
                              2 * static_cast<int>(_tileViews.size()));
}

void StackView::Reset()
{
    const auto latest = std::move(_latestMove);
    // Loops over a copy, so a change to the list during AddToPool cannot break the iteration.
    for (const auto& view : std::vector(_tileViews))
        if (TilePool)
            TilePool->AddToPool(view);
    _tileViews.clear();
    _arriving.clear();
    // Comes last, when both lists are empty and _latestMove is null, so anything it sets off meets
    // a stack already reset.
    if (latest)
        latest->Terminate();
}

void StackView::SetColliderScale(float rackHeight, float screenHeight)
{
    auto* collider = GetNode().Get<BoxCollider2D>();
    // A call without a collider does not set the flag, so a later one can still do the scaling.
    if (_colliderScaled || !collider)
        return;
    _colliderBaseSize = collider->Size;
    const float width = GetNode().LocalPosition().X * 0.83f;
    // With a base height of 1.45, a screen of 10 and a rack of 2, extra is 6.55 * 0.3 = 1.965 and
    // the collider becomes 3.415 high. At a local X of 4.75 it is about 3.94 wide.
    const float extra = std::abs(screenHeight - rackHeight - _colliderBaseSize.Y) * 0.3f;
    collider->Size = {width, _colliderBaseSize.Y + extra};
    collider->Offset = {_colliderBaseSize.X * -0.45f * (width - 1), extra * _colliderBaseSize.Y * 0.5f};
    _colliderScaled = true;
}

} // namespace Quadrel::Core
