/*
 * Lays the seated player's tiles on a grid and turns his drags, clicks and sorts into requests to
 * the rack model. The model owns the cells: a gesture asks it to insert, move or sort, and the
 * views then go to the cells that GetItemIndex reads back. _tileViews holds the rack's views,
 * _movingTileViews those being dragged and _tileMoveEvents the running animations. Cell positions
 * are cached in _slotPositions, so a change of the node's scale or place has to be followed by
 * CalculateTileSlotPositions. When model and views disagree, the model is told through
 * OnIllegalState.
 */
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Executors/AsyncCompositeEvent.h"
#include "Core/Utils/TarvoException.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/BasicPlayerStackView.h"
#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/TileMoveEvent.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

using namespace Platform;

namespace {

/// Reports a click on one of the rack's buttons.
class RackButton final : public Component, public IPointerClickHandler
{
public:
    explicit RackButton(std::function<void()> onClick) : _onClick(std::move(onClick)) {}
    void OnPointerClick(const PointerEvent&) override
    {
        if (Interactable && _onClick)
            _onClick();
    }
    // Cleared while a sort runs and, after a sort that was applied, until the cooldown ends.
    bool Interactable = true;

private:
    std::function<void()> _onClick;
};

// A dragged tile is 5% larger than its slot.
constexpr float LiftedScale = 1.05f;
/// How much the rack shrinks when a Vured hand ends, to leave room for the finishing tile beside it.
constexpr float VuredEndScale = 0.8f;
// Share by which the tiles of a lifted set move away from the pressed one; see TryToMoveAsSet.
constexpr float SetSpread = 0.065f;
// A tile closer to its cell than this is put there at once instead of being animated.
constexpr float SettledDistance = 0.01f;

// The key of _slotPositions; writing and looking up both go through it.
int Flat(Index2D cell)
{
    return cell.GetIntValue(BasicPlayerRackView::ColumnCount);
}

} // namespace

void BasicPlayerRackView::Initialize()
{
    // Read before the base call, so that the subscriptions below are made on the first run and not
    // again.
    const bool first = !IsInitialized();
    ObjectView::Initialize();
    _initialRackWidth = RackWidth;
    _initialRackHeight = RackHeight;
    Node& node = GetNode();
    ObjectPositioner& positioner = Place.Follow(node);
    if (first) {
        positioner.OnUpdated.AddForEventLifetime(this, [this] { OnSafeAreaChanged(); });
        // A language chosen at the table relabels the double button at once.
        if (const auto localization = Platform::Find<Platform::Localization>())
            _languageChanged.Add(localization->OnLanguageChanged, this, [this] {
                // Empty until the button's state has been set once; before that there is no label
                // to renew.
                if (_doubleButtonShowsDiscards)
                    SetGoingDoubleState(*_doubleButtonShowsDiscards);
            });
    }
    node.SetSorting(BoardSorting);
    node.SetLayer(std::string(ContainerLayer));
    // The collider is added once, since a later run finds it on the node.
    if (!node.Get<BoxCollider2D>())
        node.Add<BoxCollider2D>(Vector2{RackWidth, RackHeight});
    if (QQuickItem* root = Root()) {
        // A button that the QML lacks is skipped, so a layout may leave some out.
        const auto button = [&](const char* field, void (BasicPlayerRackView::*click)()) {
            if (QQuickItem* item = OptionalField(field))
                AddTouchTarget(node, *item).Add<RackButton>(Weak(this, click));
        };
        button("runSortButton", &BasicPlayerRackView::OnRunSortClicked);
        button("pairSortButton", &BasicPlayerRackView::OnPairSortClicked);
        button("doubleButton", &BasicPlayerRackView::OnDoubleButtonClicked);
        static_cast<void>(root);
    }
    CalculateTileSlotPositions();
}

// Converts to the space of the rack's parent. Slot positions start from the rack's own local
// position and tiles take them as theirs, so this relies on tiles and rack having the same parent.
Vector3 BasicPlayerRackView::ToLocal(Vector3 world) const
{
    const Node* parent = GetNode().Parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void BasicPlayerRackView::CalculateTileSlotPositions()
{
    const Node& node = GetNode();
    const Vector3 scale = node.LocalScale();
    const Vector3 at = node.LocalPosition();
    // Computed from the initial size, not from the last result, so that repeated calls do not
    // multiply the scale again.
    RackWidth = _initialRackWidth * scale.X;
    RackHeight = _initialRackHeight * scale.Y;
    _slotWidth = RackWidth / ColumnCount;
    // The half stands for two rows: at scale 1, a height of 2.2 with a margin of 0.2 gives slots
    // 1.0 high. It would have to change along with RowCount.
    _slotHeight = (RackHeight - MarginBetweenRows * scale.Y) * 0.5f;
    _slotPositions.clear();
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            // Centre of the slot: the left edge, the offset, half a slot, then one slot width for
            // each column.
            const float x = at.X - 0.5f * RackWidth + Offset.X * scale.X + 0.5f * _slotWidth + column * _slotWidth;
            // Counts down from the top edge, so row 1 lies one slot height and one margin below
            // row 0.
            const float y = at.Y + 0.5f * RackHeight + Offset.Y * scale.Y - 0.5f * _slotHeight - row * _slotHeight -
                            row * MarginBetweenRows * scale.Y;
            _slotPositions[Flat({column, row})] = {x, y, at.Z + Offset.Z};
        }
    _tileViewDraggingWidth = _slotWidth * LiftedScale;
    _tileViewDraggingHeight = _slotHeight * LiftedScale;
}

// An unknown cell gives the origin; callers that must tell the difference look into _slotPositions
// themselves.
Vector3 BasicPlayerRackView::CellPosition(Index2D cell) const
{
    const auto found = _slotPositions.find(Flat(cell));
    return found == _slotPositions.end() ? Vector3{} : found->second;
}

// Gives {0, 0} when no cell is nearer than TileViewsMaxDistance. On equal distances the first cell
// found stays, which is the upper row and then the left column.
Index2D BasicPlayerRackView::GetNearestIndex(Vector3 position) const
{
    Index2D best{0, 0};
    float bestDistance = TileViewsMaxDistance;
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < ColumnCount; ++column) {
            const float distance = Vector3::Distance(position, CellPosition({column, row}));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {column, row};
            }
        }
    return best;
}

// Lifts a tile: larger, and on a layer above the resting ones. PlaceTileViews sets the size and
// sorting back.
void BasicPlayerRackView::SetTileMoveProperties(TileView& view) const
{
    view.SetWidth(_tileViewDraggingWidth);
    view.SetHeight(_tileViewDraggingHeight);
    view.GetNode().SetSorting(Sorting{SortingLayer::TopUI, MovingTileRenderOrder});
}

// The shared pointers keep the views alive while a caller loops. Views that have gone are left
// out, though their handles stay in _tileViews, so the two counts can differ.
std::vector<std::shared_ptr<TileView>> BasicPlayerRackView::LiveTileViews() const
{
    std::vector<std::shared_ptr<TileView>> views;
    for (const auto& handle : _tileViews)
        if (auto view = handle.Lock())
            views.push_back(std::move(view));
    return views;
}

std::shared_ptr<TileView> BasicPlayerRackView::ViewOf(const TilePtr& tile) const
{
    // Compares the tile objects, not their ids, so another object with the same id is not found.
    for (const auto& view : LiveTileViews())
        if (view->GetTile() == tile)
            return view;
    return nullptr;
}

// Neither places the view nor checks whether it is already listed, so call it once for each view
// that joins the rack.
void BasicPlayerRackView::Adopt(const std::shared_ptr<TileView>& view)
{
    view->InputListener = Handle<ITileInputListener>(this);
    view->SetWidth(_slotWidth);
    view->SetHeight(_slotHeight);
    _tileViews.emplace_back(view);
}

// From the controller

void BasicPlayerRackView::OnTilesAdded(const std::vector<TilePtr>& tiles, bool, bool isGameEnd)
{
    const auto rack = Rack.Lock();
    if (!rack)
        return;
    CalculateTileSlotPositions();
    // The model must already hold these tiles, because PlaceTileViews below asks it for their
    // cells.
    for (const auto& tile : tiles) {
        const auto view = rack->GetTileView().Lock();
        if (!view)
            continue;
        view->SetTile(tile);
        // True turns the tile's back up, as for the nameless tile in Push, so a joker starts face
        // down.
        view->QuickFlipTile(tile->IsJoker());
        if (isGameEnd)
            view->SetInputEnabled(false);
        Adopt(view);
    }
    PlaceTileViews();
}

void BasicPlayerRackView::PlaceTileViews()
{
    const auto rack = PlayerRack();
    if (!rack)
        return;
    for (const auto& view : LiveTileViews()) {
        const auto cell = GetItemIndex(*view);
        // Gives up on the remaining views too: GetItemIndex has already reported the mismatch to
        // the model.
        if (!cell)
            return;
        view->GetNode().SetLocalPosition(CellPosition(*cell));
        view->SetWidth(_slotWidth);
        view->SetHeight(_slotHeight);
        view->GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
    }
}

void BasicPlayerRackView::Track(const std::shared_ptr<TileMoveEvent>& move)
{
    _tileMoveEvents.push_back(move);
    // The handler keeps a raw pointer and merely compares it. A shared one, stored in the move's
    // own event, would keep the move alive through itself.
    move->OnCompleted.AddForEventLifetime(this, [this, raw = move.get()] {
        std::erase_if(_tileMoveEvents, [raw](const auto& running) { return running.get() == raw; });
        if (const auto rack = PlayerRack())
            rack->UpdateSets();
    });
}

void BasicPlayerRackView::Push(const TileViewHandle& handle)
{
    const auto view = handle.Lock();
    const auto rack = Rack.Lock();
    if (!view || !rack)
        return;
    view->SetIsAutoMove(false);
    // Ends an earlier move of this view, so that two animations do not pull it to different
    // places.
    StopTileAnimationIfExist(*view, true);
    const auto cell = GetItemIndex(*view);
    if (!cell)
        return;
    // The move carries the slot size as its target, which is why the size is not set at once here
    // as Adopt does.
    const auto move = New<TileMoveEvent>(view, CellPosition(*cell), _slotWidth, _slotHeight, Arrival, 0);
    Track(move);
    rack->RunTileMoveEvent(move);
    view->InputListener = Handle<ITileInputListener>(this);
    // Comes before the new mark, so that the tile drawn before loses its own.
    ForgetLastPulled();
    _lastPulledTileView = view;
    _selectedView = view;
    view->SetIsPulledTile(true);
    view->QuickFlipTile(view->GetTile() && view->GetTile()->IsJoker());
    // The server has not named this tile yet: it lies back up and partly transparent until
    // UpdateLastPulledFromPoolTile gives it a face.
    if (view->GetTile() && view->GetTile()->Id() == Tile::PooledTileId) {
        view->SetTransparency(0.25f);
        view->QuickFlipTile(true);
    }
    _tileViews.emplace_back(view);
}

void BasicPlayerRackView::PushWithDrag(const TileViewHandle& handle, Vector3 position)
{
    const auto view = handle.Lock();
    if (!view)
        return;
    // The distance from the pointer to the tile's centre; OnTileDrag adds it back, so the tile
    // does not jump under the finger.
    _draggingTileDelta = view->GetNode().LocalPosition() - ToLocal(position);
    ForgetLastPulled();
    _lastPulledTileView = view;
    _selectedView = view;
    view->SetIsPulledTile(true);
    // Comes before SetTileMoveProperties, because Adopt sets the plain slot size and would undo
    // the lifted one.
    Adopt(view);
    SetTileMoveProperties(*view);
    _movingTileViews = {view};
    // Set already here because OnTileDrag clears the selection on the first step of a drag, and
    // this tile was selected just above.
    _isDragging = true;
    if (view->GetTile() && view->GetTile()->Id() == Tile::PooledTileId) {
        view->SetTransparency(0.25f);
        view->QuickFlipTile(true);
    }
}

void BasicPlayerRackView::UpdateLastPulledFromPoolTile(const TilePtr& tile)
{
    // Gives the real tile to the first view whose tile is marked as pulled from the pool. View and
    // cell stay the same and only the face changes; if no view has the mark, nothing happens.
    for (const auto& view : LiveTileViews()) {
        if (!view->GetTile() || !view->GetTile()->IsPulledFromPool())
            continue;
        const TilePtr placeholder = view->GetTile();
        view->SetTile(tile);
        tile->SetIsPulledFromPool(false);
        if (const auto rack = PlayerRack())
            rack->UpdateEmptyTile(tile);
        view->QuickFlipTile(tile->IsJoker());
        view->SetTransparency(0);
        return;
    }
}

void BasicPlayerRackView::OnTilePushedToStackPile(const TilePtr& tile, bool)
{
    ClearSelection();
    const auto view = ViewOf(tile);
    if (!view)
        return;
    // Cancelled rather than completed, since the view is about to leave the rack and need not
    // reach its cell.
    StopTileAnimationIfExist(*view, false);
    HideAllPicks();
    std::erase_if(_tileViews, [&](const TileViewHandle& handle) { return handle.Get() == view.get(); });
    ForgetLastPulled();
    PushToStack(view);
    RemoveFromMoving(*view);
    // If the tile was thrown while a group was lifted, the rest returns to its cells. The list is
    // taken out and cleared first, so the member is empty before AnimateBack runs.
    auto others = std::move(_movingTileViews);
    _movingTileViews.clear();
    if (!others.empty())
        AnimateBack(std::move(others));
}

// More than a lookup: the view leaves the rack's lists and is handed to the caller. The handle is
// empty when no view shows this tile.
TileViewHandle BasicPlayerRackView::GetTileView(const TilePtr& tile)
{
    ClearSelection();
    const auto view = ViewOf(tile);
    if (!view)
        return {};
    std::erase_if(_tileViews, [&](const TileViewHandle& handle) { return handle.Get() == view.get(); });
    view->QuickFlipTile(false);
    ForgetLastPulled();
    StopTileAnimationIfExist(*view, true);
    RemoveFromMoving(*view);
    return view;
}

void BasicPlayerRackView::Reset()
{
    // Running moves and the selection name views that go back to the pool now.
    for (const auto& move : std::vector(_tileMoveEvents))
        move->Cancel();
    _tileMoveEvents.clear();
    ClearSelection();
    _movingTileViews.clear();
    const auto rack = Rack.Lock();
    for (const auto& view : LiveTileViews()) {
        // Views laid out at the end of a game had their input switched off, so it is switched on
        // again before they go back to the pool.
        view->SetInputEnabled(true);
        if (rack)
            rack->AddToPool(view);
    }
    _tileViews.clear();
    _lastPulledTileView.Reset();
    // The finishing tile is not in _tileViews, so the loop above does not return it.
    if (const auto last = _lastThrownTileViewForVured.Lock(); last && rack)
        rack->AddToPool(last);
    _lastThrownTileViewForVured.Reset();
    // Taken out as it is read, so the size and place from before the end are restored once. The
    // slots are computed again because both have changed.
    if (const auto before = std::exchange(_beforeVuredEnd, std::nullopt)) {
        GetNode().SetLocalScale(before->first);
        GetNode().SetLocalPosition(before->second);
        CalculateTileSlotPositions();
    }
}

void BasicPlayerRackView::SetStackView(const Handle<IStackPileView>& stackView)
{
    RackView::SetStackView(stackView);
    // Twice the camera's half height is the full height of the view.
    if (const auto stack = GetStack())
        stack->SetColliderScale(RackHeight, 2 * Scene::Current().MainCamera().HalfHeight());
}

void BasicPlayerRackView::SetGoingDoubleState(bool state)
{
    // The popup counts as hidden after each change of state; OnDoubleButtonClicked flips this
    // flag.
    _doubleStackViewPopupHidden = true;
    _doubleButtonShowsDiscards = state;
    if (QQuickItem* root = Root())
        root->setProperty("doubleText",
                          QString::fromStdString(Util::Localized(state ? "rack_double_show" : "rack_double")));
}

void BasicPlayerRackView::OnPlayerGoDouble()
{
    SetGoingDoubleState(true);
}

void BasicPlayerRackView::ShowTurnNotice(const std::string& text, bool urgent)
{
    if (QQuickItem* root = Root()) {
        root->setProperty("noticeText", QString::fromStdString(text));
        // An empty notice is not urgent, whatever the caller passes.
        root->setProperty("noticeUrgent", urgent && !text.empty());
    }
}

void BasicPlayerRackView::SetSortButtons(bool isActive)
{
    if (QQuickItem* root = Root()) {
        root->setProperty("sortButtonsShown", isActive);
        // The double button follows the game mode, not isActive, and is updated just when this
        // method runs.
        root->setProperty("doubleShown", GameMode != ActiveGameModel::GameMode::Vedozo);
    }
}

std::vector<TileViewHandle> BasicPlayerRackView::GetTileViews() const
{
    return _tileViews;
}

void BasicPlayerRackView::RefreshPositionsByIndex()
{
    PlaceTileViews();
}

void BasicPlayerRackView::OnEndGameTilesAdded(const std::vector<TileSetPtr>& sets)
{
    const auto rack = Rack.Lock();
    if (!rack)
        return;
    CalculateTileSlotPositions();
    int column = 0;
    int row = 0;
    // The cells come from the order of the sets, not from the model, so these views are placed
    // here directly.
    for (const auto& set : sets) {
        // A set moves to the next row if it would pass the last column. Three tiles starting at
        // ColumnCount - 3 still fit; one column further they wrap.
        if (column + set->Count() >= ColumnCount + 1) {
            column = 0;
            // Sets beyond the last row stay in that row, starting again from its left end.
            row = std::min(row + 1, RowCount - 1);
        }
        for (const auto& tile : set->GetTiles()) {
            const auto view = rack->GetTileView().Lock();
            if (!view)
                continue;
            view->SetTile(tile);
            view->QuickFlipTile(tile->IsJoker());
            view->SetInputEnabled(false);
            Adopt(view);
            view->GetNode().SetLocalPosition(CellPosition({std::min(column, ColumnCount - 1), row}));
            ++column;
        }
        // Leaves one empty cell between sets.
        ++column;
    }
}

void BasicPlayerRackView::OnVuredGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile)
{
    Node& node = GetNode();
    const Vector3 scale = node.LocalScale();
    const Vector3 position = node.LocalPosition();
    // Keeps the first values, so a second call before Reset does not overwrite the place to return
    // to.
    if (!_beforeVuredEnd)
        _beforeVuredEnd = std::pair{scale, position};
    const Vector3 smaller = scale * VuredEndScale;
    node.SetLocalScale(smaller);
    // From scale 1 the rack shrinks to 0.8 and moves 0.2 to the left and down.
    node.SetLocalPosition(position - (scale - smaller));
    // Runs after the resize, because it computes the slots from the node's new scale and position.
    OnEndGameTilesAdded(sets);

    const auto rack = Rack.Lock();
    const auto last = rack && lastThrownTile ? rack->GetTileView().Lock() : nullptr;
    if (!last) {
        // Listeners are told even without a finishing tile; the empty handle says that there is
        // none.
        OnVuredGameEndLaidOut.Raise(GetTileViews(), TileViewHandle());
        return;
    }
    last->SetTile(lastThrownTile);
    last->QuickFlipTile(false);
    last->SetWidth(_slotWidth);
    last->SetHeight(_slotHeight);
    last->InputListener = Handle<ITileInputListener>(this);
    last->SetInputEnabled(false);
    // Beside the rack at the height of its upper row. The unscaled half width leaves a gap: for a
    // width of 10 the rack now ends 4 from its centre, and the tile stands at 5 plus its own
    // scale.
    last->GetNode().SetLocalPosition(
        {node.LocalPosition().X + 0.5f * _initialRackWidth + last->GetNode().LocalScale().X, CellPosition({0, 0}).Y,
         0});
    _lastThrownTileViewForVured = last;
    OnVuredGameEndLaidOut.Raise(GetTileViews(), _lastThrownTileViewForVured);
}

// Placement

std::optional<Index2D> BasicPlayerRackView::GetItemIndex(const TileView& view)
{
    // No value means that there is no rack, no tile or no cell; in the last two cases the model is
    // told as well.
    const auto rack = PlayerRack();
    if (!rack)
        return std::nullopt;
    if (!view.GetTile()) {
        Logger::Error("TileNullException");
        rack->OnIllegalState();
        return std::nullopt;
    }
    try {
        return rack->GetItemIndex(view.GetTile());
    } catch (const TileIndexNotFoundException&) {
        // The grid and the views disagree: the table is rebuilt from the model.
        rack->OnIllegalState();
        return std::nullopt;
    }
}

void BasicPlayerRackView::PlaceTileViewsWithAnimation(std::vector<std::shared_ptr<TileView>> views)
{
    // Keeps this object alive through the calls to the model and the events below.
    const auto pin = Self(this);
    const auto composite = New<AsyncCompositeEvent>();
    int order = 0;
    for (const auto& view : views) {
        const auto cell = GetItemIndex(*view);
        if (!cell)
            return;
        if (!_slotPositions.contains(Flat(*cell))) {
            CalculateTileSlotPositions();
            if (const auto rack = Rack.Lock())
                rack->OnIllegalState();
            return;
        }
        const Vector3 target = CellPosition(*cell);
        // Cancelled where it stands, so that the new move starts from the tile's present place.
        StopTileAnimationIfExist(*view, false);
        if (Vector3::Distance(view->GetNode().LocalPosition(), target) > SettledDistance) {
            const auto move = New<TileMoveEvent>(view, target, _slotWidth, _slotHeight, Settle, order);
            move->SetDynamicTiming(false);
            // Without a listener the tile cannot be grabbed on its way; the completion handler
            // below gives it back.
            view->InputListener.Reset();
            Track(move);
            move->OnCompleted.AddForEventLifetime(this, [this, handle = TileViewHandle(view)] {
                if (const auto moved = handle.Lock())
                    moved->InputListener = Handle<ITileInputListener>(this);
            });
            composite->Add(move);
            // Each moving tile gets an order two higher than the one before; tiles already in
            // place use none.
            order += 2;
        } else {
            view->GetNode().SetLocalPosition(target);
            view->SetWidth(_slotWidth);
            view->SetHeight(_slotHeight);
            view->GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
        }
    }
    // The moves are gathered first and started together.
    composite->Execute();
}

void BasicPlayerRackView::StopTileAnimationIfExist(const TileView& view, bool complete)
{
    // Loops over a copy, because a completed move removes itself from _tileMoveEvents through the
    // handler set in Track.
    for (const auto& move : std::vector(_tileMoveEvents))
        if (move->GetTileView().Get() == &view) {
            if (complete)
                move->Terminate();
            else
                move->Cancel();
        }
}

// Tile input

void BasicPlayerRackView::OnTileBeginDrag(TileView& view, Vector3 position)
{
    // Stays false until the first OnTileDrag, which uses it to clear the selection once per drag.
    _isDragging = false;
    _draggingTileDelta = view.GetNode().LocalPosition() - ToLocal(position);
    SetTileMoveProperties(view);
    const auto shared = Self(&view);
    // After a long press the tile may already be in the list together with its set.
    if (std::find(_movingTileViews.begin(), _movingTileViews.end(), shared) == _movingTileViews.end())
        _movingTileViews.push_back(shared);
}

void BasicPlayerRackView::OnTileDrag(TileView& view, Vector3 position)
{
    if (!_isDragging)
        ClearSelection();
    _isDragging = true;
    // Read before the loop, since the pressed tile is itself among those moved. With it at x 2, a
    // neighbour at 3 and a target of 5, the two end at 5 and 6.
    const Vector3 pressedAt = view.GetNode().LocalPosition();
    const Vector3 target = ToLocal(position) + _draggingTileDelta;
    for (const auto& moving : _movingTileViews) {
        const Vector3 offset = moving->GetNode().LocalPosition() - pressedAt;
        moving->GetNode().SetLocalPosition(target + offset);
    }
}

void BasicPlayerRackView::OnTileEndDrag(TileView& view, Vector3 position, TileViewContainer* container,
                                        float totalDragTime, Vector3 dragStartPosition)
{
    const auto pin = Self(this);
    const auto pressed = Self(&view);
    const auto rack = PlayerRack();
    // One lifted tile can be thrown, shown or used to finish; a group can just be moved.
    const bool single = _movingTileViews.size() == 1;
    const bool faceDown = view.GetTile() && view.GetTile()->Id() == Tile::PooledTileId;
    // A drag that began on the pile carries the tile that this very press drew: let go over the pile, it was a draw,
    // not a request to show the indicator. A tile the server has not named yet is not finished with either.
    const bool drawnNow = dynamic_cast<PoolView*>(TileViewContainer::At(dragStartPosition.XY())) != nullptr;
    auto* stack = dynamic_cast<TileViewContainer*>(GetStack().get());
    // The order of the cases matters: the narrower ones come first, and the last one sends the
    // tiles back to their cells.
    if (container == this || !rack) {
        TryToRelocateTileViews(pressed, false, drawnNow);
    } else if (container && container == stack && single && !faceDown) {
        // The player's own stack takes a single named tile. A group or a face-down tile falls
        // through to the cases below.
        TryToPushTileViewToStack(pressed, false);
    } else if (dynamic_cast<BasicPlayerStackView*>(container)) {
        // A drop on a stack that does not take the tile returns it to its own cell, not to the
        // nearest one.
        TryToRelocateTileViews(pressed, true);
    } else if (dynamic_cast<PoolView*>(container) && !faceDown && !drawnNow && rack->IsTrumpTurn() &&
               rack->HoldsIndicatorTwin() && rack->GetTileCount() > 13 && single) {
        // Without the indicator's twin on the rack nothing can be shown, and the drop is a try to finish.
        rack->SendTrumpRequest(view.GetTile() ? view.GetTile()->Id() : 0);
        // The request does not take the tile off the rack, so the view still needs a cell.
        TryToRelocateTileViews(pressed, false);
    } else if (!faceDown && CanFinishGame(container, totalDragTime, dragStartPosition, position)) {
        // The tile goes back to its cell after the request; this method does not wait for an
        // answer.
        rack->TryFinishGame(view.GetTile());
        TryToRelocateTileViews(pressed, true);
    } else if (dynamic_cast<PoolView*>(container) && (faceDown || drawnNow)) {
        // Let go over the pile, the drawn tile keeps the cell that the draw gave it, even once the server has named
        // it: the cell nearest to the pile would push the player's sets aside.
        TryToRelocateTileViews(pressed, true);
    } else {
        AnimateBack(_movingTileViews);
    }
    // Cleared last, because the cases above still count and move these views.
    _movingTileViews.clear();
}

bool BasicPlayerRackView::IsPositionInsidePool(Vector3 world) const
{
    // True for a container of whatever kind at this point. CanFinishGame checks separately that
    // the drop is on a PoolView.
    return TileViewContainer::At(world.XY()) != nullptr;
}

bool BasicPlayerRackView::CanFinishGame(TileViewContainer* container, float totalDragTime, Vector3 dragStart,
                                        Vector3 position) const
{
    if (!dynamic_cast<PoolView*>(container))
        return false;
    const auto rack = PlayerRack();
    const bool dropInside = IsPositionInsidePool(position);
    const int count = rack ? rack->GetTileCount() : 0;
    Logger::Info("Finish Game Attempt: " + std::to_string(count) + ":" + std::to_string(_movingTileViews.size()) + ":" +
                 (dropInside ? "True" : "False"));
    // A short drag that began over a container does not finish the game, which guards against a
    // hasty flick.
    if (IsPositionInsidePool(dragStart) && totalDragTime <= FinishPressSeconds)
        return false;
    // Finishing takes exactly 15 tiles and a single dragged one; with 14 the drop is left to the
    // later cases of OnTileEndDrag.
    return dropInside && count == 15 && _movingTileViews.size() == 1;
}

void BasicPlayerRackView::TryToPushTileViewToStack(const std::shared_ptr<TileView>& view, bool doubleClick)
{
    const auto rack = PlayerRack();
    if (!rack || !view->GetTile())
        return;
    // Just a refusal is handled here. The view leaves the rack in OnTilePushedToStackPile.
    if (!rack->TryToPushTileToStackPile(view->GetTile(), doubleClick))
        AnimateBack({view});
}

void BasicPlayerRackView::TryToRelocateTileViews(const std::shared_ptr<TileView>& view, bool isFromStack, bool drawnNow)
{
    const auto rack = PlayerRack();
    if (!rack)
        return;
    if (_movingTileViews.size() <= 1) {
        RelocateView(view, isFromStack, drawnNow);
        return;
    }
    if (const auto set = rack->TryToGetSet(view->GetTile())) {
        // The cell nearest to the pressed tile decides where the set goes. All views are then sent
        // to their cells, as others may have been shifted.
        rack->TryToMoveTileSetAt(set, GetNearestIndex(view->GetNode().LocalPosition()), view->GetTile());
        AnimateBack(LiveTileViews());
    } else {
        // The lifted tiles no longer form a set in the model, so they return to where they were.
        AnimateBack(_movingTileViews);
    }
}

void BasicPlayerRackView::RelocateView(const std::shared_ptr<TileView>& view, bool isFromStack, bool drawnNow)
{
    const auto current = GetItemIndex(*view);
    if (!current)
        return;
    const Index2D nearest = GetNearestIndex(view->GetNode().LocalPosition());
    Logger::Info("BasicPlayerRackView.RelocateView; prevIndex: " + current->ToString() +
                 " :: nextIndex: " + nearest.ToString());
    // A face-down tile stays in its cell, except on the drag that draws it: the player lets it go where he wants it,
    // and the server's name for it later takes that very cell.
    const bool faceDown = view->GetTile()->Id() == Tile::PooledTileId && !drawnNow;
    // A tile that has to stay is inserted at its current cell, so it takes the same path back as a
    // moved one.
    RelocateViewAt(view, faceDown || isFromStack ? *current : nearest);
}

void BasicPlayerRackView::RelocateViewAt(const std::shared_ptr<TileView>& view, Index2D cell)
{
    const auto rack = PlayerRack();
    if (!view || !view->GetTile() || !rack)
        return;
    // A true result sends back this view alone; otherwise all of the rack's views are placed
    // again.
    if (rack->TryToInsertAt(cell, view->GetTile()))
        AnimateBack({view});
    else
        AnimateBack(LiveTileViews());
}

bool BasicPlayerRackView::TryToMoveAsSet(TileView& view)
{
    const auto rack = PlayerRack();
    const auto set = rack ? rack->TryToGetSet(view.GetTile()) : nullptr;
    if (!set)
        return false;
    for (const auto& tile : set->GetTiles()) {
        const auto member = ViewOf(tile);
        // Tiles without a view are passed over, and those already lifted are not added twice.
        if (!member || std::find(_movingTileViews.begin(), _movingTileViews.end(), member) != _movingTileViews.end())
            continue;
        SetTileMoveProperties(*member);
        _movingTileViews.push_back(member);
    }
    const float pressedX = view.GetNode().LocalPosition().X;
    for (const auto& moving : _movingTileViews) {
        Vector3 at = moving->GetNode().LocalPosition();
        // Opens the set a little: a tile 2 units from the pressed one ends 2.13 away, while the
        // pressed tile stays put.
        at.X += SetSpread * (at.X - pressedX);
        moving->GetNode().SetLocalPosition(at);
    }
    return true;
}

void BasicPlayerRackView::OnTileLongPress(TileView& view)
{
    // A set has precedence: a joker that belongs to one is lifted with it, and just a joker
    // outside a set is turned over.
    if (TryToMoveAsSet(view))
        return;
    if (view.GetTile() && view.GetTile()->IsJoker())
        view.FlipTileBack();
}

void BasicPlayerRackView::OnClick(TileView& view)
{
    if (!view.GetTile() || view.GetTile()->Id() == Tile::PooledTileId)
        return;
    // Read before ClearSelection, which empties _selectedView. A second click on the same tile
    // therefore deselects it.
    const bool wasSelected = _selectedView.Get() == &view;
    ClearSelection();
    if (!wasSelected) {
        _selectedView = Self(&view);
        view.SetIsSelected(true);
    }
}

void BasicPlayerRackView::OnDoubleClick(TileView& view)
{
    if (!view.GetTile() || view.GetTile()->Id() == Tile::PooledTileId)
        return;
    // Passes the double click on, so the model can tell this throw from a drag.
    TryToPushTileViewToStack(Self(&view), true);
}

void BasicPlayerRackView::OnPointerEnter(TileView& view)
{
    const auto rack = PlayerRack();
    const auto set = rack && view.GetTile() ? rack->TryToGetSet(view.GetTile()) : nullptr;
    if (!set)
        return;
    // The mark goes on the last tile of the set, whichever of its tiles the pointer is over.
    if (const auto last = ViewOf(set->Last()))
        last->SetShowPick(true);
}

void BasicPlayerRackView::OnPointerExit(TileView&)
{
    HideAllPicks();
}

void BasicPlayerRackView::OnPointerClick(const PointerEvent& event)
{
    // A click on the rack itself moves the selected tile to the nearest cell, as a way to move it
    // without dragging.
    if (const auto selected = _selectedView.Lock()) {
        const Vector3 at = ToLocal(Scene::Current().MainCamera().ScreenToWorld(event.Position));
        SetTileMoveProperties(*selected);
        RelocateViewAt(selected, GetNearestIndex(at));
    }
    ClearSelection();
}

// Buttons and screen

void BasicPlayerRackView::OnRunSortClicked()
{
    Logger::Info("OnRunSortClicked");
    OnSortEvent(TarvoSorter::SortType::Regular);
}

void BasicPlayerRackView::OnPairSortClicked()
{
    Logger::Info("OnPairSortClicked");
    OnSortEvent(TarvoSorter::SortType::Pair);
}

void BasicPlayerRackView::SmartSort(TarvoSorter::SortType sortType)
{
    // Sort types other than Pair are treated as Regular.
    OnSortEvent(sortType == TarvoSorter::SortType::Pair ? TarvoSorter::SortType::Pair : TarvoSorter::SortType::Regular);
}

void BasicPlayerRackView::OnDoubleButtonClicked()
{
    Logger::Info("OnDoubleButtonClicked");
    if (const auto rack = PlayerRack())
        rack->GoToDouble(Weak(this, [this] { _doubleStackViewPopupHidden = !_doubleStackViewPopupHidden; }),
                         _doubleStackViewPopupHidden);
}

void BasicPlayerRackView::SetSortButtonsInteractable(bool interactable)
{
    _sortButtonsInteractable = interactable;
    // Reaches the RackButtons on this node and on its direct children. The double button is one of
    // them, so it is blocked along with the sort buttons.
    for (RackButton* button : GetNode().GetAll<RackButton>())
        button->Interactable = interactable;
    for (const auto& child : GetNode().Children())
        if (auto* button = child->Get<RackButton>())
            button->Interactable = interactable;
}

void BasicPlayerRackView::OnSortEvent(TarvoSorter::SortType sortType)
{
    const auto rack = PlayerRack();
    // Does nothing with fewer than 14 views, for example 13, or while another sort is running.
    if (!rack || _tileViews.size() < 14 || _sorting)
        return;
    SetSortButtonsInteractable(false);
    _sorting = true;
    // A snapshot to compare with when the result comes back, since the player can draw or throw
    // meanwhile.
    const std::vector<TileViewHandle> views = _tileViews;
    IPlayerRack::SortJob job = sortType == TarvoSorter::SortType::Pair ? rack->PairSort() : rack->SmartSort();
    const auto result = std::make_shared<std::optional<RackList>>();
    // Does not keep the rack alive; the raw self may be used just after this has been locked on
    // the main loop.
    const auto lifetime = Watch();
    // The worker only runs the job. Views and model are touched again after the post back to the
    // main loop.
    MainLoop::PostToWorker([job = std::move(job), result, views, lifetime, self = this]() mutable {
        *result = job.Run();
        MainLoop::Post([job = std::move(job), result, views, lifetime, self] {
            const auto pin = lifetime.lock();
            if (!pin)
                return;
            self->_sorting = false;
            const auto rackNow = self->PlayerRack();
            auto& sorted = *result;
            const auto sameTiles = [&] {
                // The result is dropped if there is none, or if the number, order or identity of
                // the views has changed.
                if (!sorted || sorted->Count() != static_cast<int>(self->_tileViews.size()) ||
                    views.size() != self->_tileViews.size())
                    return false;
                for (std::size_t index = 0; index < views.size(); ++index)
                    if (views[index].Get() != self->_tileViews[index].Get())
                        return false;
                // The draw reply may have named a face-down tile meanwhile: the sort must see the same faces.
                for (const auto& view : self->LiveTileViews())
                    if (!view->GetTile() ||
                        !sorted->Find([&](const Tile& tile) { return tile.Id() == view->GetTile()->Id(); }))
                        return false;
                return true;
            };
            if (!rackNow || !sameTiles()) {
                // Nothing was applied, so the buttons come back at once without the cooldown.
                self->SetSortButtonsInteractable(true);
                return;
            }
            Logger::Info("Sorter result successful.");
            // Comes before AnimateBack, which needs the new cells to be in the model.
            rackNow->ApplySort(*sorted);
            self->AnimateBack(self->LiveTileViews());
            MainLoop::Schedule(SortButtonsCooldown, [lifetime, self] {
                if (lifetime.lock())
                    self->SetSortButtonsInteractable(true);
            });
        });
    });
}

void BasicPlayerRackView::OnSafeAreaChanged()
{
    const Camera& camera = Scene::Current().MainCamera();
    const Rect safe = camera.SafeArea();
    // With a half height of 5 and a screen of 2000 by 1000, the world is 20 wide; a safe width of
    // 1800 pixels leaves 18 of it.
    const float worldWidth = 2 * camera.HalfHeight() * camera.ScreenSize().X / std::max(1.f, camera.ScreenSize().Y);
    const float safeWidth = worldWidth * safe.Width / std::max(1.f, camera.ScreenSize().X);
    // Wider than the widest fixed aspect the world grows no taller, and the table is laid out for that height: the
    // rack takes the size it has there, or its lower row would leave the screen.
    const float safeHeight = 2 * camera.HalfHeight() * safe.Height / std::max(1.f, camera.ScreenSize().Y);
    const float usableWidth = std::min(safeWidth, safeHeight * Camera::WidestFixedAspect);
    // The widths at scale 1, so that every report gives the same size for the same screen.
    const float scale = std::min(1.f, usableWidth / (_initialRackWidth + 2 * SideButtonsWidth));
    // A safe area without width or height gives scale 0; the last good scale is then kept.
    // Otherwise the rack only shrinks: 24 units into 18 gives 0.75, while 15 units stay at 1.
    if (!std::isfinite(scale) || scale <= 0)
        return;
    GetNode().SetLocalScale({scale, scale, 1});
    // Before Initialize just the scale is set; the slots are computed there.
    if (!IsInitialized())
        return;
    CalculateTileSlotPositions();
    // Running moves aim at the old positions, so they are ended before the tiles are placed on the
    // new ones. The copy is needed because finished moves leave the list.
    for (const auto& move : std::vector(_tileMoveEvents))
        move->Terminate();
    PlaceTileViews();
}

void BasicPlayerRackView::LateUpdate()
{
    // The revision is compared each frame, so the layout is redone just when the camera has
    // changed.
    const std::uint64_t revision = Scene::Current().MainCamera().Revision();
    if (revision == _cameraRevision)
        return;
    _cameraRevision = revision;
    OnSafeAreaChanged();
}

void BasicPlayerRackView::ClearSelection()
{
    // The view may be gone already; the handle is reset in either case.
    if (const auto selected = _selectedView.Lock())
        selected->SetIsSelected(false);
    _selectedView.Reset();
}

void BasicPlayerRackView::HideAllPicks()
{
    for (const auto& view : LiveTileViews())
        view->SetShowPick(false);
}

void BasicPlayerRackView::RemoveFromMoving(const TileView& view)
{
    std::erase_if(_movingTileViews, [&](const auto& moving) { return moving.get() == &view; });
}

void BasicPlayerRackView::ForgetLastPulled()
{
    // Takes the mark off the view as well as dropping the handle, or the old tile would still show
    // as just drawn.
    if (const auto last = _lastPulledTileView.Lock())
        last->SetIsPulledTile(false);
    _lastPulledTileView.Reset();
}

} // namespace Quadrel::Core
