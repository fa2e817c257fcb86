/*
 * Feeds presses, moves and releases in screen pixels to the scene's pointer and checks which nodes
 * hear of them, and in what order. A tile is caught by its collider in the world, a panel by a
 * touch area on a canvas, and the two compete in one sorting order. Handlers write to a shared
 * log, which is compared as an exact sequence, so events that reach a wrong node show as well.
 * Pointer events are delivered at once, without a frame; frames are run where a destroyed node has
 * to be gone.
 */
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/IPointerEnterHandler.h"
#include "Platform/Scene/IPointerExitHandler.h"
#include "Platform/Scene/IPointerUpHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/PointerInput.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneTest.h"
#include "Platform/Scene/TouchArea.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Handle.h"

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Logs every pointer event it receives, and runs an optional reaction to one of them.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler
{
public:
    Listener(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

    void OnPointerDown(const PointerEvent&) override { Write("down"); }
    void OnPointerUp(const PointerEvent&) override { Write("up"); }
    void OnPointerClick(const PointerEvent&) override { Write("click"); }
    void OnBeginDrag(const PointerEvent&) override { Write("begin"); }
    void OnDrag(const PointerEvent&) override { Write("drag"); }
    void OnEndDrag(const PointerEvent&) override { Write("end"); }

    // May be left empty. It is given the bare event name, without the listener's own, and runs
    // inside the pointer callback, so it can change or destroy the node while the event is still
    // being handled.
    std::function<void(const std::string&)> React;

private:
    void Write(const std::string& what)
    {
        // Logged before the reaction, so the event is on record whatever the reaction does to the
        // node.
        _log.push_back(_name + " " + what);
        if (React)
            React(what);
    }

    Log& _log;
    std::string _name;
};

/// A press-only handler, such as a button, that lets drags go to whoever handles them above it.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler
{
public:
    explicit Button(Log& log) : _log(log) {}
    void OnPointerDown(const PointerEvent&) override { _log.push_back("button down"); }
    void OnPointerUp(const PointerEvent&) override { _log.push_back("button up"); }
    void OnPointerClick(const PointerEvent&) override { _log.push_back("button click"); }

private:
    Log& _log;
};

// Handles neither presses nor drags, so the log of a test that uses it holds nothing but the
// hover's path.
class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler
{
public:
    Hover(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerEnter(const PointerEvent&) override { _log.push_back(_name + " enter"); }
    void OnPointerExit(const PointerEvent&) override { _log.push_back(_name + " exit"); }

private:
    Log& _log;
    std::string _name;
};

class PointerTest : public SceneTest
{
protected:
    /// A world tile of one unit at `x`, caught by a collider.
    std::shared_ptr<Node> Tile(const std::string& name, float x, Sorting sorting = {SortingLayer::Tile, 0})
    {
        // The collider is centred on the node, so a tile at 3 catches world x from 2.5 to 3.5.
        auto tile = Node::Create(name);
        tile->SetPosition({x, 0, 0});
        tile->SetSorting(sorting);
        tile->Add<BoxCollider2D>(Vector2{1, 1});
        return tile;
    }

    /// A canvas over the whole screen that catches touches.
    std::shared_ptr<Node> Panel(Sorting sorting)
    {
        auto canvas = Node::Create("canvas");
        canvas->Add<Canvas>(sorting);
        auto panel = Node::Create("panel", canvas.get());
        panel->SetAnchors({0, 0}, {1, 1});
        // With the anchors at the canvas's corners, a size delta of zero makes the panel exactly
        // as large as the canvas.
        panel->SetSizeDelta({0, 0});
        panel->Add<TouchArea>();
        // Returns the canvas, not the panel: tests sort the canvas and look the panel up by name
        // to add handlers to it.
        return canvas;
    }

    // Gives pixels for a point at world height 0. At 1334 by 750 the middle is (667, 375) and one
    // unit is 100 pixels, so `ScreenOf(3)` is (967, 375).
    static Vector2 ScreenOf(float worldX) { return World().MainCamera().WorldToScreen({worldX, 0, 0}); }
    PointerInput& Pointer() { return World().Pointer(); }
};

TEST_F(PointerTest, APressAndReleaseOnOneNodeIsAClickAndAShortWobbleIsNoDrag)
{
    const auto tile = Tile("tile", 0);
    tile->Add<Listener>(_log, "tile");
    Pointer().Press(ScreenOf(0));
    // About 7 pixels from the press, which is still too short to begin a drag.
    Pointer().Move(ScreenOf(0) + Vector2{5, 5});
    Pointer().Release(ScreenOf(0) + Vector2{5, 5});
    EXPECT_THAT(_log, ElementsAre("tile down", "tile up", "tile click"));
}

// The same point is clicked three times and just the sorting changes in between. The tile first
// wins because its layer lies above `UI`; the canvas wins once it is raised to `MiddleUI`; the
// tile wins again in that same layer, as its order of 1 beats 0.
TEST_F(PointerTest, TheTopmostHitFollowsTheSortingNotTheTree)
{
    const auto tile = Tile("tile", 0);
    tile->Add<Listener>(_log, "tile");
    const auto canvas = Panel({SortingLayer::UI, 0});
    canvas->Find("panel")->Add<Listener>(_log, "panel");

    Pointer().Press(ScreenOf(0));
    Pointer().Release(ScreenOf(0));
    canvas->SetSorting(Sorting{SortingLayer::MiddleUI, 0});
    Pointer().Press(ScreenOf(0));
    Pointer().Release(ScreenOf(0));
    tile->SetSorting(Sorting{SortingLayer::MiddleUI, 1});
    Pointer().Press(ScreenOf(0));
    Pointer().Release(ScreenOf(0));
    EXPECT_THAT(_log, ElementsAre("tile down", "tile up", "tile click", "panel down", "panel up", "panel click",
                                  "tile down", "tile up", "tile click"));
}

TEST_F(PointerTest, ThePressedNodeKeepsTheGestureAcrossSortingLayersAndOtherNodes)
{
    const auto tile = Tile("tile", 0);
    auto& listener = tile->Add<Listener>(_log, "tile");
    const auto other = Tile("other", 3, {SortingLayer::TopUI, 5});
    other->Add<Listener>(_log, "other");
    // The tile changes its own layer and position in the middle of the gesture, and must go on
    // receiving it although the hit test would now answer differently.
    listener.React = [&](const std::string& what) {
        if (what == "begin")
            tile->SetSorting(Sorting{SortingLayer::TopUI, 100});
        if (what == "drag")
            tile->SetPosition(World().MainCamera().ScreenToWorld(Pointer().Position()));
    };
    Pointer().Press(ScreenOf(0));
    // The first move past the threshold brings both the begin and a first drag; the next brings a
    // drag alone.
    Pointer().Move(ScreenOf(1.5f));
    Pointer().Move(ScreenOf(3));
    Pointer().Release(ScreenOf(3));
    EXPECT_THAT(_log,
                ElementsAre("tile down", "tile begin", "tile drag", "tile drag", "tile up", "tile click", "tile end"));
    // Both tiles now lie at 3 in the same layer, and the order of 100 set at the begin puts the
    // dragged one over the other's 5.
    EXPECT_EQ(World().HitTest(ScreenOf(3)), tile.get());
}

TEST_F(PointerTest, ADragHandlerAboveAButtonTakesTheGestureOverWithoutAClick)
{
    const auto scroller = Panel({SortingLayer::UI, 0});
    scroller->Find("panel")->Add<Listener>(_log, "scroller");
    const auto button = Node::Create("button", scroller->Find("panel"));
    button->SetSizeDelta({200, 100});
    button->Add<TouchArea>();
    button->Add<Button>(_log);
    const Vector2 centre = World().MainCamera().WorldToScreen(button->Position());

    Pointer().Press(centre);
    Pointer().Release(centre);
    Pointer().Press(centre);
    // A move of 30 stays on the button, which reaches 50 up from its centre. The click is
    // therefore missing because the panel took the drag, not because the pointer left. The button
    // gets its up as the drag begins, before the scroller's first event, so it is not left
    // pressed.
    Pointer().Move(centre + Vector2{0, 30});
    Pointer().Release(centre + Vector2{0, 30});
    EXPECT_THAT(_log, ElementsAre("button down", "button up", "button click", "button down", "button up",
                                  "scroller begin", "scroller drag", "scroller end"));
}

// Each round destroys the tile at another stage of the gesture. What is logged after that differs
// between the rounds, so the check is limited to the first entry and to the tile being gone.
TEST_F(PointerTest, ANodeMayDestroyItselfInsideItsOwnPointerCallbacks)
{
    for (const char* when : {"down", "begin", "up"}) {
        _log.clear();
        const auto tile = Tile("tile", 0);
        auto& listener = tile->Add<Listener>(_log, "tile");
        listener.React = [&, when](const std::string& what) {
            if (what == when) {
                tile->Destroy();
                tile->SetParent(nullptr);
            }
        };
        const Handle<Node> handle = tile;
        Pointer().Press(ScreenOf(0));
        Pointer().Move(ScreenOf(1));
        // Ends a node destroyed on down or begin while the pointer is still held, so the move and
        // release that follow meet a gesture whose node no longer exists.
        Step();
        Pointer().Move(ScreenOf(2));
        Pointer().Release(ScreenOf(2));
        // A tile destroyed on up goes in this frame; without it the look-up below would still find
        // it.
        Step();
        EXPECT_EQ(_log.front(), "tile down") << when;
        EXPECT_FALSE(World().Find("tile")) << when;
    }
}

TEST_F(PointerTest, EnterAndExitReachTheNodesThatTheHoverLeavesOrReaches)
{
    const auto canvas = Panel({SortingLayer::UI, 0});
    Node& panel = *canvas->Find("panel");
    panel.Add<Hover>(_log, "panel");
    const auto button = Node::Create("button", &panel);
    button->SetSizeDelta({100, 100});
    button->Add<TouchArea>();
    button->Add<Hover>(_log, "button");
    const Vector2 centre = World().MainCamera().WorldToScreen(button->Position());

    Pointer().Move(centre + Vector2{300, 0});
    Pointer().Move(centre);
    Pointer().Move(centre + Vector2{300, 0});
    // The button is a child of the panel, so moving onto it does not count as leaving the panel:
    // there is no panel exit, and no second enter on the way back. At 300 pixels to the side the
    // pointer is off the button, which reaches 50, but still on the panel.
    EXPECT_THAT(_log, ElementsAre("panel enter", "button enter", "button exit"));
}

TEST_F(PointerTest, NotRenderedNodesStayActiveButAreNeitherDrawnNorHit)
{
    const auto tile = Tile("tile", 0);
    tile->Add<Listener>(_log, "tile");
    // Reparenting keeps the world position, so the tile still lies under the press and is passed
    // over because of its parent, not its place.
    tile->SetParent(&World().NotRendered());
    EXPECT_TRUE(tile->ActiveInHierarchy());
    EXPECT_FALSE(tile->IsRendered());
    Pointer().Press(ScreenOf(0));
    Pointer().Release(ScreenOf(0));
    EXPECT_THAT(_log, IsEmpty());
    EXPECT_TRUE(
        std::ranges::none_of(World().DrawingOrder(), [&](const Placement& p) { return p.Target == tile.get(); }));
}

// The named layer chooses which colliders are asked, and the sorting merely orders the answer.
// `low` covers -0.5 to 0.5 and `high` -0.1 to 0.9, so 0.2 finds both and -0.2 leaves `high` out.
// `trump` and `low` sort alike, and the one made later comes first. The last tile lies under each
// point too, but was given neither layer.
TEST_F(PointerTest, PointQueriesSelectCollidersByLayerTopmostFirst)
{
    const auto low = Tile("low", 0);
    low->SetLayer("TileViewContainer");
    const auto high = Tile("high", 0.4f, {SortingLayer::TopUI, 0});
    high->SetLayer("TileViewContainer");
    const auto trump = Tile("trump", 0);
    trump->SetLayer("TrumpTile");
    const auto tile = Tile("tile", 0);
    EXPECT_THAT(World().OverlapPoint({0.2f, 0}, {"TileViewContainer"}), ElementsAre(high.get(), low.get()));
    EXPECT_THAT(World().OverlapPoint({-0.2f, 0}, {"TileViewContainer", "TrumpTile"}),
                ElementsAre(trump.get(), low.get()));
    // A collider that is switched off is not found, though its node stays active.
    low->Get<BoxCollider2D>()->SetEnabled(false);
    EXPECT_THAT(World().OverlapPoint({-0.2f, 0}, {"TileViewContainer"}), IsEmpty());
}

} // namespace
