/*
 * Shows one tile through a QML item and turns pointer events into gestures for the current
 * listener. The setters store state and call Redraw, which copies all of it to the item's
 * properties, so the item never holds state of its own. Press, drag and release share a few flags
 * and the time, place and holder of the last press, from which double clicks and long presses are
 * told apart. Flips and the Vured star run as tweens; Reset stops them and clears the state before
 * the view is reused.
 */
#include "Core/View/Concrete/Game/TileView.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

using namespace Platform;

namespace {

constexpr TimeSpan FlipLiftDuration = TimeSpan::FromSeconds(0.2);
constexpr TimeSpan FlipTurnDuration = TimeSpan::FromSeconds(0.15);
constexpr float FlipLift = 1;

/// A world object drawn by one of the board's QML files, made at once: the file is local and compiled once.
std::shared_ptr<Node> MakeWorldItem(const char* file, std::string name, Node& parent)
{
    QQmlEngine& engine = QmlEngine::Get();
    const std::filesystem::path path = QmlEngine::Assets() / "Views" / "Game" / file;
    QQmlComponent component(&engine, QUrl::fromLocalFile(QString::fromStdString(path.string())));
    // A file that fails to compile and a root that is no QQuickItem both give null here, and both
    // end in the exception.
    auto* item = qobject_cast<QQuickItem*>(component.create(engine.rootContext()));
    if (!item)
        throw ViewLoadException("The view " + path.string() +
                                " does not load: " + component.errorString().toStdString());
    auto node = Node::Create(std::move(name), &parent);
    node->Add<Visual>(item).PixelSize = {static_cast<float>(item->width()), static_cast<float>(item->height())};
    return node;
}

} // namespace

// Gives a blank component: tile, flags and listener are not carried over, so a cloned view needs
// Initialize.
std::shared_ptr<Component> TileView::Clone() const
{
    return New<TileView>();
}

void TileView::Initialize()
{
    ObjectView::Initialize();
    Node& node = GetNode();
    // The checks for a collider and for own sorting keep what a cloned node may already have.
    if (!node.Get<BoxCollider2D>())
        node.Add<BoxCollider2D>(ArtSize);
    // A tile draws among the tiles from its first frame, as the sorting it reports says, and never for a frame with
    // whatever it is laid under: under the felt it would be hidden, and its coming and going there redraws the window.
    if (!node.OwnSorting())
        node.SetSorting(CurrentSorting());
    // Also makes the first Redraw, which shows the back as long as no tile is set.
    SetShowPick(false);
}

void TileView::SetTile(TilePtr tile)
{
    _tile = std::move(tile);
    _plainFace = false;
    // Marking comes before Redraw, which reads IsVured to choose the face.
    if (_tile && _vuredTileHelper)
        _vuredTileHelper->SetIsVured(*_tile);
    Redraw();
}

// Made on first use and then kept hidden between flights, so tiles that never play a star do not
// pay for one.
Node& TileView::StarNode()
{
    if (!_star) {
        const auto star = MakeWorldItem("TileStar.qml", "star", GetNode());
        star->SetActive(false);
        _star = star.get();
    }
    return *_star;
}

// The steps run for 0.5 s (star appears), 0.75 s (Vured face fades), 1 s (star flies and grows)
// and 0.2 s (star fades), 2.45 s in all. The callback is not called if the flight is cut short.
std::shared_ptr<Sequence> TileView::TriggerVuredAnimation(Vector3 target, Action onCompleted)
{
    // Clears a flight still under way, so that its face copy is destroyed before the pointer to it
    // is replaced.
    EndVuredAnimation();
    Node& node = GetNode();
    const Sorting own = CurrentSorting();

    Node& star = StarNode();
    star.SetLocalPosition(BadgeStar);
    star.SetLocalScale({BadgeStarScale, BadgeStarScale, 1});
    star.SetOpacity(0);
    star.SetSorting(Sorting{SortingLayer::MiddleUI, own.Order + 1});
    star.SetActive(true);

    // The copy keeps the Vured face over the tile while the tile itself already shows its plain one.
    const auto face = MakeWorldItem("Tile.qml", "temp", node);
    face->SetSorting(Sorting{SortingLayer::Tile, own.Order + 1});
    // The properties must be copied before the Redraw below, which takes the Vured look off the
    // tile's own item.
    if (QQuickItem* mine = Root())
        for (const char* property : {"number", "colorIndex", "back", "wild", "fakeJoker", "vured"})
            face->Get<Visual>()->Item()->setProperty(property, mine->property(property));
    _vuredFace = face.get();
    _plainFace = true;
    Redraw();

    const auto flight = Tweens::NewSequence(&node);
    flight->Append(*Tweens::Fade(star, 1, StarFadeIn.TotalSeconds()));
    flight->Append(*Tweens::Fade(*face, 0, VuredFaceFade.TotalSeconds()));
    flight->Append(*Tweens::Move(star, target, StarFlight.TotalSeconds()));
    flight->Join(*Tweens::Scale(star, 1.0f, StarFlight.TotalSeconds()));
    flight->Append(*Tweens::Fade(star, 0, StarFadeOut.TotalSeconds()));
    flight->OnComplete(Weak(this, [this, onCompleted = std::move(onCompleted)] {
        // Dropped first, so that EndVuredAnimation finds no flight and does not kill the sequence
        // whose callback is running.
        _starFlight.reset();
        EndVuredAnimation();
        if (onCompleted)
            onCompleted();
    }));
    _starFlight = flight;
    return flight;
}

void TileView::EndVuredAnimation()
{
    // Moving the handle out empties the member before Kill, so a nested call finds nothing left to
    // kill. The face copy is destroyed, while the star is only hidden and put back on the badge.
    if (const auto flight = std::move(_starFlight))
        flight->Kill();
    if (_vuredFace) {
        _vuredFace->Destroy();
        _vuredFace = nullptr;
    }
    if (_star) {
        _star->SetActive(false);
        _star->SetLocalPosition(BadgeStar);
        _star->SetLocalScale({BadgeStarScale, BadgeStarScale, 1});
    }
}

void TileView::SetIsAutoMove(bool value)
{
    if (_tile)
        _tile->SetIsAutoMove(value);
}

void TileView::SetIsSelected(bool selected)
{
    _selected = selected;
    Redraw();
}

void TileView::SetShowPick(bool show)
{
    _showPick = show;
    // Hiding the mark also ends the pick state; showing it does not start one.
    if (!show)
        _onPick = false;
    Redraw();
}

void TileView::SetIsJoinable(bool joinable)
{
    _joinable = joinable;
    Redraw();
}

void TileView::SetIsPulledTile(bool pulled)
{
    _pulled = pulled;
    Redraw();
}

void TileView::SetRenderOrder(int order)
{
    // Order and layer are set separately, each keeping the other's current value.
    GetNode().SetSorting(Sorting{CurrentSorting().Layer, order});
}

void TileView::SetRenderLayer(SortingLayer layer)
{
    GetNode().SetSorting(Sorting{layer, CurrentSorting().Order});
}

Sorting TileView::CurrentSorting() const
{
    return GetNode().OwnSorting().value_or(Sorting{SortingLayer::Tile, 0});
}

float TileView::Width() const
{
    // Size is derived from the node's scale and not stored: a scale of 0.7353 reads as width 1,
    // and SetWidth(2) sets 1.4706. Scaling tweens therefore change the reported size as they run.
    return GetNode().LocalScale().X / WidthMultiplier;
}

float TileView::Height() const
{
    return GetNode().LocalScale().Y / HeightMultiplier;
}

void TileView::SetWidth(float width)
{
    Vector3 scale = GetNode().LocalScale();
    scale.X = WidthMultiplier * width;
    GetNode().SetLocalScale(scale);
}

void TileView::SetHeight(float height)
{
    Vector3 scale = GetNode().LocalScale();
    scale.Y = HeightMultiplier * height;
    GetNode().SetLocalScale(scale);
}

void TileView::SetInputEnabled(bool enabled)
{
    if (auto* collider = GetNode().Get<BoxCollider2D>())
        collider->SetEnabled(enabled);
}

bool TileView::InputEnabled() const
{
    const auto* collider = GetNode().Get<BoxCollider2D>();
    return collider && collider->Enabled();
}

void TileView::QuickFlipTile(bool back)
{
    _showingBack = back;
    Redraw();
}

// Plays in two halves of 0.35 s: lift 0.2 s and narrow to zero width 0.15 s, then the reverse. The
// face is swapped between them, when the tile is edge-on and the change cannot be seen. A call
// during a drag or another flip is ignored.
void TileView::FlipTileBack()
{
    if (_onDrag || _isFlipAnimationContinue)
        return;
    Node& node = GetNode();
    _isFlipAnimationContinue = true;
    const bool toBack = !_showingBack;
    // Position and scale are captured before the lift, so the landing restores exactly these
    // values.
    const Vector3 start = node.LocalPosition();
    const Vector3 scale = node.LocalScale();
    const auto lift = Tweens::NewSequence(&node);
    lift->Append(*Tweens::MoveLocal(node, start + Vector3{0, FlipLift, 0}, FlipLiftDuration.TotalSeconds()));
    lift->Append(*Tweens::Scale(node, Vector3{0, scale.Y, scale.Z}, FlipTurnDuration.TotalSeconds()));
    Logger::Info("Tarvo Tile Flipped Back");
    lift->OnComplete(Weak(this, [this, toBack, start, scale] {
        Node& tile = GetNode();
        QuickFlipTile(toBack);
        const auto land = Tweens::NewSequence(&tile);
        land->Append(*Tweens::Scale(tile, scale, FlipTurnDuration.TotalSeconds()));
        land->Append(*Tweens::MoveLocal(tile, start, FlipLiftDuration.TotalSeconds()));
        land->OnComplete(Weak(this, [this] {
            _isFlipAnimationContinue = false;
            _flip.reset();
            // Reports the end of the gesture that OnPointerUp holds back during a flip, with no
            // container and a press time of 0.
            if (const auto listener = InputListener.Lock())
                listener->OnTileEndDrag(*this, GetNode().LocalPosition(), nullptr, 0, {});
        }));
        // The handle now follows the second half, so Reset kills whichever half is running.
        _flip = land;
    }));
    _flip = lift;
}

void TileView::SetTransparency(float transparency)
{
    // Clamped first, so opacity stays within 0 and 1: a transparency of 0.3 gives 0.7, and 1.5
    // gives 0.
    _transparency = std::clamp(transparency, 0.f, 1.f);
    GetNode().SetOpacity(1 - _transparency);
}

void TileView::PrepareForGameEnd()
{
    GetNode().SetSorting(Sorting{SortingLayer::MiddleUI, 2});
}

void TileView::Reset()
{
    // The tile goes first: a move that ends because its tweens are killed here must find the view empty.
    _tile.reset();
    StopLongPress();
    // A pooled view must come back opaque and still, whatever it showed before.
    if (_flip) {
        _flip->Kill();
        _flip.reset();
    }
    // Also stops tweens started from outside, such as the glide of a TileMoveEvent, which then
    // reports through its kill callback.
    Tweens::Kill(GetNode());
    EndVuredAnimation();
    _plainFace = false;
    _isFlipAnimationContinue = false;
    SetTransparency(0);
    SetInputEnabled(true);
    _pulled = _joinable = _selected = _showPick = _onPick = false;
    _showingBack = false;
    _covered = false;
    GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
    _onPointerDown = _onPointerUp = _onDrag = false;
    // Far in the past, so the first press after reuse cannot count as the second half of a double
    // click.
    _latestPointerDownTime = -1e9;
    _latestPressHolder.Reset();
    InputListener.Reset();
    Redraw();
}

double TileView::Now() const
{
    return MainLoop::Time();
}

Vector3 TileView::WorldOf(const PointerEvent& event)
{
    return Scene::Current().MainCamera().ScreenToWorld(event.Position);
}

void TileView::OnPointerDown(const PointerEvent& event)
{
    // A second press while one is held is ignored until the release.
    if (_onPointerDown)
        return;
    // Holds the view alive through the listener calls, which may let go of it.
    const auto pin = Self(this);
    // The press that drew the tile from the pile or a stack was its holder's; a press on it at once in the rack
    // starts a gesture of its own instead of finishing a double click that would discard it.
    const Handle<ITileInputListener> holder = InputListener;
    // With the same holder, a press 200 ms after the last one is a double click, and one after 400
    // ms starts a new gesture.
    if (!_onPick && holder == _latestPressHolder &&
        Now() - _latestPointerDownTime <= DoubleClickWindow.TotalSeconds()) {
        Logger::Info("TileView OnPointerDown : Double Click");
        // The release of this press belongs to the double click.
        _onPointerUp = true;
        if (const auto listener = InputListener.Lock())
            listener->OnDoubleClick(*this);
        return;
    }
    _onDrag = false;
    _onPointerDown = true;
    _onPointerUp = false;
    Logger::Info("TileView OnPointerDown to " + (_tile ? _tile->ToString() : std::string("no tile")));
    const Vector3 world = WorldOf(event);
    if (const auto listener = InputListener.Lock())
        listener->OnTileBeginDrag(*this, world);
    if (_onPick) {
        Logger::Info("TileView OnPointerDown : IsOnPick");
        if (const auto listener = InputListener.Lock())
            listener->OnTilePicked(*this);
    } else {
        // The listener is read anew for each call, because the call before it may have changed or
        // cleared it.
        if (const auto listener = InputListener.Lock())
            listener->OnPointerExit(*this);
        if (GetNode().ActiveInHierarchy())
            _longPressRoutine = StartRoutine(LongPress());
    }
    // Recorded last, with the holder read before the callbacks: if this press hands the tile to
    // another listener, the next press sees a different holder.
    _latestPointerDownTime = Now();
    _latestPointerDownPosition = world;
    _latestPressHolder = holder;
}

Routine TileView::LongPress()
{
    co_await Wait::Seconds{LongPressThreshold.TotalSeconds()};
    // Cleared before the listener is told, so that a StopLongPress called from there does not stop
    // the routine it runs in.
    _longPressRoutine = {};
    if (const auto listener = InputListener.Lock())
        listener->OnTileLongPress(*this);
    Logger::Info("TileView OnPointerDown : OnTileLongPress");
}

void TileView::StopLongPress()
{
    if (_longPressRoutine)
        StopRoutine(_longPressRoutine);
    _longPressRoutine = {};
}

void TileView::OnDrag(const PointerEvent& event)
{
    if (!_onPointerDown)
        return;
    _onDrag = true;
    // The first drag event rules out a long press, however short the movement.
    StopLongPress();
    if (const auto listener = InputListener.Lock())
        listener->OnTileDrag(*this, WorldOf(event));
}

void TileView::OnPointerUp(const PointerEvent& event)
{
    // Drops a release that was already handled, or that belongs to a double click.
    if (_onPointerUp)
        return;
    const auto pin = Self(this);
    _onPointerDown = false;
    _onPointerUp = true;
    Logger::Info("TileView OnPointerUp TileId: " + (_tile ? std::to_string(_tile->Id()) : std::string("no tile")));
    StopLongPress();
    // The flip reports the end of the drag itself when it lands; reporting here too would end the
    // gesture twice.
    if (_isFlipAnimationContinue)
        return;
    if (const auto listener = InputListener.Lock())
        listener->OnTileEndDrag(*this, WorldOf(event), GetContainer(),
                                static_cast<float>(Now() - _latestPointerDownTime), _latestPointerDownPosition);
}

void TileView::OnPointerClick(const PointerEvent&)
{
    // The drag flag outlives the release and is cleared by the next press, so a click that follows
    // a drag is dropped.
    if (_onDrag)
        return;
    if (const auto listener = InputListener.Lock())
        listener->OnClick(*this);
}

void TileView::OnPointerEnter(const PointerEvent&)
{
    if (const auto listener = InputListener.Lock())
        listener->OnPointerEnter(*this);
}

void TileView::OnPointerExit(const PointerEvent&)
{
    if (const auto listener = InputListener.Lock())
        listener->OnPointerExit(*this);
}

TileViewContainer* TileView::GetContainer() const
{
    // Looks under the tile's own world position, not under the pointer, which may hold the tile
    // off-centre.
    return TileViewContainer::At(GetNode().Position().XY());
}

void TileView::Redraw() const
{
    QQuickItem* item = NodeOrNull() ? Root() : nullptr;
    if (!item)
        return;
    // No tile, or an id from EmptyTileId up, forces the back. Below, a false faceDown thus
    // guarantees a tile, and that is why it is tested before each use of _tile that has no null
    // check of its own.
    const bool faceDown = _showingBack || !_tile || _tile->Id() >= Tile::EmptyTileId;
    item->setProperty("back", faceDown);
    // A known tile that shows its back is the wild tile, which the rack keeps so.
    item->setProperty("wild", faceDown && _tile && _tile->Id() < Tile::FirstFakeJokerId && _tile->IsJoker());
    item->setProperty("fakeJoker", !faceDown && _tile->IsFakeJoker());
    // A fake joker shows 0 here and is told apart by its own property; a face-down tile also gives
    // 0, so its value does not reach the item.
    item->setProperty("number", faceDown || _tile->IsFakeJoker() ? 0 : _tile->Index());
    item->setProperty("colorIndex", faceDown ? static_cast<int>(TileColor::None) : static_cast<int>(_tile->Color()));
    item->setProperty("selected", _selected);
    // The names cross over: "picked" carries the pulled flag, while "pick" carries the one set by
    // SetShowPick.
    item->setProperty("picked", _pulled);
    item->setProperty("joinable", _joinable);
    item->setProperty("pick", _showPick);
    item->setProperty("vured", !faceDown && !_plainFace && _tile->IsVured());
    item->setProperty("covered", _covered);
    Scene::Current().MarkLooksChanged();
}

void TileView::SetCovered(bool covered)
{
    // An unchanged value returns early, which saves a Redraw and the scene-wide change mark it
    // makes.
    if (covered == _covered)
        return;
    _covered = covered;
    Redraw();
}

} // namespace Quadrel::Core
