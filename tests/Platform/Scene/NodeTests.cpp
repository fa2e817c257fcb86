/*
 * Drives nodes, components, rectangles and the camera through a test scene, and checks mostly by
 * comparing a shared log with an exact sequence. Components write their callbacks into that log,
 * so a callback that is missing, repeated or out of order fails the test. Creating, activating and
 * reparenting act at once, while starting, updating, size notices and the end of a destroyed node
 * wait for `Step`, which runs frames. Where a test steps is therefore part of what it checks, and
 * several clear the log first to drop the entries of their own setup.
 */
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Rect.h"
#include "Platform/Scene/SceneTest.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"
#include "Support/TemporaryFolder.h"

#include <cmath>
#include <functional>

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float Near = 1e-4f;

// Compares axis by axis with a strict bound, so a NaN on any axis fails to match.
MATCHER_P(IsNear, expected, "")
{
    return std::abs(arg.X - expected.X) < Near && std::abs(arg.Y - expected.Y) < Near &&
           std::abs(arg.Z - expected.Z) < Near;
}

class NodeTest : public SceneTest
{};

// Awake and enable come from `Add` itself, before any frame, and start comes once, in the first
// frame. Switching the node off and on logs disable and enable at once, without a second start.
// `Destroy` only marks the node: it still gets the update and late update of the next frame before
// disable and destroy.
TEST_F(NodeTest, AComponentLivesThroughItsCallbacksInOrder)
{
    const auto node = Node::Create("a");
    node->Add<Recorder>(_log, "r");
    EXPECT_THAT(_log, ElementsAre("r awake", "r enable"));
    Step();
    node->SetActive(false);
    node->SetActive(true);
    node->Destroy();
    EXPECT_FALSE(node->IsDestroyed());
    Step();
    EXPECT_THAT(_log, ElementsAre("r awake", "r enable", "r start", "r update", "r late", "r disable", "r enable",
                                  "r update", "r late", "r disable", "r destroy"));
}

// The child is active by its own flag but not through its parent, so even a whole frame logs
// nothing for it. Activating the parent wakes and enables the component at once, with no frame
// needed.
TEST_F(NodeTest, AComponentOnAnInactiveNodeWakesAtItsFirstActivation)
{
    const auto parent = Node::Create("parent");
    parent->SetActive(false);
    const auto child = Node::Create("child", parent.get());
    child->Add<Recorder>(_log, "r");
    Step();
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_THAT(_log, IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(_log, ElementsAre("r awake", "r enable"));
}

TEST_F(NodeTest, ADestroyedNodeIsGoneAtTheEndOfTheFrameAndItsHandlesReadNull)
{
    Handle<Node> handle;
    Handle<Node> child;
    {
        // The block drops the test's own shared pointer, so the handle that still reads true after
        // it shows that the node is kept until the frame ends. The child is not destroyed by name;
        // it goes with its parent.
        const auto node = Node::Create("a");
        child = Node::Create("b", node.get());
        handle = node;
        node->Destroy();
    }
    EXPECT_TRUE(handle);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    EXPECT_EQ(World().Find("a"), nullptr);
}

/// Destroys its own node from inside the callbacks that would be the worst places for it.
class SelfDestroyer : public Recorder
{
public:
    using Recorder::Recorder;

protected:
    // Logs first, then destroys twice: the second call must add no second disable or destroy to
    // the log.
    void Update() override
    {
        Recorder::Update();
        GetNode().Destroy();
        GetNode().Destroy();
    }
    // Creates a node while the scene is in the middle of destroying another, so whatever the scene
    // walks at that moment must bear an addition.
    void OnDestroy() override
    {
        Recorder::OnDestroy();
        Node::Create("made while dying");
    }
};

// The frame in which the node destroys itself still runs its late update. The second frame shows
// that nothing more is logged for it and that the node made in `OnDestroy` outlives the one that
// made it.
TEST_F(NodeTest, ANodeMayDestroyItselfFromItsOwnUpdate)
{
    const Handle<Node> node = Node::Create("a");
    node->Add<SelfDestroyer>(_log, "r");
    Step(2);
    EXPECT_FALSE(node);
    EXPECT_THAT(_log, ElementsAre("r awake", "r enable", "r start", "r update", "r late", "r disable", "r destroy"));
    EXPECT_NE(World().Find("made while dying"), nullptr);
}

// Look-ups stop finding the component as soon as it is removed, yet it still lives through one
// full frame, including its first start. `recorder` refers to a component that is gone after
// `Step`, so it must not be used from there on.
TEST_F(NodeTest, ARemovedComponentEndsAtTheEndOfTheFrame)
{
    const auto node = Node::Create("a");
    auto& recorder = node->Add<Recorder>(_log, "r");
    node->Remove(recorder);
    EXPECT_EQ(node->Get<Recorder>(), nullptr);
    Step();
    EXPECT_TRUE(node->Components().empty());
    EXPECT_THAT(_log, ElementsAre("r awake", "r enable", "r start", "r update", "r late", "r disable", "r destroy"));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPlacementAndTellsTheSubtree)
{
    const auto from = Node::Create("from");
    from->SetLocalPosition({1, 2, 0});
    const auto to = Node::Create("to");
    to->SetLocalPosition({-3, 1, 5});
    to->SetLocalRotation(90);
    to->SetLocalScale({2, 0.5f, 1});
    const auto node = Node::Create("node", from.get());
    node->SetLocalPosition({1, 1, 0});
    Node::Create("leaf", node.get())->Add<Recorder>(_log, "leaf");
    // Adding the recorder logged awake and enable; without this the check below would see more
    // than the parent change.
    _log.clear();

    // By default the world placement is kept and the local one recomputed: the node stays at (1,
    // 2) + (1, 1) = (2, 3) with no rotation and a scale of 1, although the new parent is turned by
    // 90 degrees and stretched unevenly.
    node->SetParent(to.get());
    EXPECT_THAT(node->Position(), IsNear(Vector3(2, 3, 0)));
    EXPECT_NEAR(node->Rotation(), 0, Near);
    EXPECT_THAT(node->LossyScale(), IsNear(Vector3(1, 1, 1)));
    EXPECT_THAT(_log, ElementsAre("leaf parent"));

    // With false the local numbers are kept instead and the node moves. `from` has neither
    // rotation nor scale, so the world position is plainly its position plus the local one.
    node->SetParent(from.get(), false);
    EXPECT_THAT(node->Position(), IsNear(Vector3(1, 2, 0) + node->LocalPosition()));
    // `node` is a child of `from` here, so this would close a loop in the tree.
    EXPECT_THROW(from->SetParent(node.get()), InvalidOperationException);
}

// Setting a world position divides by the parent's scale. An axis scaled to 0 has no inverse, so
// its local value becomes 0 rather than infinity or NaN: a world z of 7 under a z scale of 0 gives
// 0. A negative scale divides as usual, 2 / -1 = -2.
TEST_F(NodeTest, AFlattenedScaleNeverBreaksTheArithmetic)
{
    struct Case
    {
        Vector3 ParentScale;
        Vector3 World;
        Vector3 Local;
    };
    const Case cases[] = {
        {{1, 1, 0}, {2, 3, 7}, {2, 3, 0}}, // no depth: z maps back to 0
        {{0, 2, 1}, {5, 4, 0}, {0, 2, 0}}, // x passing through 0 in a flip
        {{-1, 1, 1}, {2, 1, 0}, {-2, 1, 0}},
    };
    for (const Case& c : cases) {
        const auto parent = Node::Create("parent");
        parent->SetLocalScale(c.ParentScale);
        const auto child = Node::Create("child", parent.get());
        child->SetPosition(c.World);
        EXPECT_THAT(child->LocalPosition(), IsNear(c.Local));
        EXPECT_TRUE(std::isfinite(child->Position().X) && std::isfinite(child->Position().Z));
        parent->Destroy();
    }
}

TEST_F(NodeTest, SiblingOrderAndLookUps)
{
    const auto root = Node::Create("root");
    for (const char* name : {"a", "b", "c"})
        Node::Create(name, root.get());
    // From a, b, c this makes c, a, b; moving a to index 2 then makes c, b, a. The index counts
    // places after the node has been taken out of its old one.
    root->Find("c")->SetAsFirstSibling();
    root->Find("a")->SetSiblingIndex(2);
    Node::Create("deep", root->Find("b"))->Add<Recorder>(_log, "r");
    std::string order;
    for (const auto& child : root->Children())
        order += child->Name();
    EXPECT_EQ(order, "cba");
    // A path given to the scene starts with the name of a root node, while one given to a node
    // starts with the name of a child.
    EXPECT_EQ(World().Find("root/b/deep"), root->Find("b/deep"));
    EXPECT_EQ(root->Find("b/missing"), nullptr);
    EXPECT_NE(root->GetInChildren<Recorder>(), nullptr);
    // The recorder sits on the node that is asked, so the search through parents begins with the
    // node itself.
    EXPECT_EQ(root->Find("b/deep")->GetInParent<Recorder>(), root->GetInChildren<Recorder>());
    EXPECT_EQ(World().FindAll<Recorder>().size(), 1u);
}

// Counts its awakenings in a value that is copied with it, so a clone shows both what it inherited
// and that it woke itself.
class Counter : public Cloneable<Counter>
{
public:
    int Value = 0;

protected:
    void Awake() override { ++Value; }
};

// Cloning copies the present state of the whole subtree, then wakes the copies: the child's
// counter goes from 1 to 2. The parent is not copied, so the clone of a prototype kept out of
// rendering is a rendered root. A component that cannot be cloned makes the whole call throw.
TEST_F(NodeTest, AClonedPrototypeCopiesItsComponentsAndChildren)
{
    const auto prototype = Node::Create("tile");
    prototype->SetParent(&World().NotRendered());
    prototype->SetLocalScale({0.7f, 0.5f, 1});
    prototype->Add<Counter>().Value = 10;
    Node::Create("face", prototype.get())->Add<Counter>();

    const auto copy = Node::Clone(*prototype);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->LocalScale(), prototype->LocalScale());
    EXPECT_EQ(copy->Get<Counter>()->Value, 11); // woke in the prototype, was set, woke again
    EXPECT_EQ(copy->Find("face")->Get<Counter>()->Value, 2);
    EXPECT_TRUE(copy->IsRendered());
    EXPECT_FALSE(prototype->IsRendered());
    EXPECT_THROW(Node::Clone(*Node::Create("x")->Add<Recorder>(_log, "r").NodeOrNull()), NotSupportedException);
}

TEST_F(NodeTest, RectanglesFollowAnchorsAndPivots)
{
    const auto canvas = Node::Create("canvas");
    canvas->MakeRect();
    canvas->SetSizeDelta({1000, 500});
    const auto panel = Node::Create("panel", canvas.get());
    panel->SetAnchors({0, 0}, {1, 0.5f});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({-100, 0});
    panel->SetAnchoredPosition({50, 0});
    // The anchors span 1000 by 250 of the canvas and the size delta takes 100 off the width. The
    // canvas has its origin at its centre, so its lower left corner is (-500, -250), and the
    // anchored offset of 50 puts the panel's pivot at (-450, -250).
    EXPECT_EQ(panel->Size(), Vector2(900, 250));
    EXPECT_THAT(panel->LocalPosition(), IsNear(Vector3(-450, -250, 0)));

    const auto badge = Node::Create("badge", panel.get());
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSize({40, 20});
    badge->SetPivot({1, 1});
    // Measured from the panel's pivot, which is its lower left corner, so the panel's upper right
    // corner lies at its full size.
    EXPECT_THAT(badge->LocalPosition(), IsNear(Vector3(900, 250, 0)));
    _log.clear();
    badge->Add<Recorder>(_log, "badge");
    Step();
    canvas->SetSizeDelta({1200, 500});
    Step();
    // The one notice is the first, after the component was added. Widening the canvas moves the
    // badge by 200 but leaves it 40 by 20, so no second one comes.
    EXPECT_EQ(std::ranges::count(_log, "badge size"), 1);
    EXPECT_THAT(badge->LocalPosition(), IsNear(Vector3(1100, 250, 0)));
}

TEST_F(NodeTest, ASizeIsToldOnceAfterItMovesAndAnInactiveNodeHearsOfItWhenItComesBack)
{
    const auto canvas = Node::Create("canvas");
    canvas->SetSizeDelta({1000, 500});
    const auto panel = Node::Create("panel", canvas.get());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->Add<Recorder>(_log, "panel");
    Step(3);
    EXPECT_EQ(std::ranges::count(_log, "panel size"), 1);

    panel->SetActive(false);
    Step();
    canvas->SetSizeDelta({800, 500});
    Step(2);
    EXPECT_EQ(std::ranges::count(_log, "panel size"), 1) << "an inactive node is not told";
    panel->SetActive(true);
    Step(2);
    EXPECT_EQ(std::ranges::count(_log, "panel size"), 2);

    // A size set back between two frames has not moved.
    canvas->SetSizeDelta({900, 500});
    // Sizes are compared when the frame runs, not when they are set, so 800 to 900 and back to 800
    // counts as no change.
    canvas->SetSizeDelta({800, 500});
    Step();
    EXPECT_EQ(std::ranges::count(_log, "panel size"), 2);
}

TEST_F(NodeTest, EveryWayOfChangingASizeIsToldAndAMoveIsNot)
{
    const auto canvas = Node::Create("canvas");
    canvas->SetSizeDelta({1000, 500});
    const auto other = Node::Create("other", canvas.get());
    other->SetSize({300, 200});
    const auto panel = Node::Create("panel", canvas.get());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->Add<Recorder>(_log, "panel");
    Step(2);
    // The entries run in order on the same nodes, each starting from what the one before left, so
    // each must really change the panel's size from there. The first, for example, takes the
    // canvas from 1000 to 900 wide, and the stretched panel loses 100 with it.
    const struct
    {
        const char* Change;
        std::function<void()> Make;
    } changes[] = {
        {"the parent's size delta", [&] { canvas->SetSizeDelta({900, 500}); }},
        {"the parent's size", [&] { canvas->SetSize({800, 400}); }},
        {"the anchors", [&] { panel->SetAnchors({0, 0}, {0.5f, 1}); }},
        {"the size delta", [&] { panel->SetSizeDelta({-10, 0}); }},
        {"the size", [&] { panel->SetSize({120, 80}); }},
        {"the layout", [&] { panel->SetLayout({.AnchorMin = {0, 0}, .AnchorMax = {1, 1}}); }},
        {"the parent", [&] { panel->SetParent(other.get()); }},
    };
    for (const auto& change : changes) {
        // A frame that only moves nodes tells no size.
        _log.clear();
        panel->SetAnchoredPosition({5, 5});
        other->SetLocalPosition({10, 0, 0});
        Step();
        EXPECT_EQ(std::ranges::count(_log, "panel size"), 0) << "before " << change.Change;
        change.Make();
        Step();
        EXPECT_EQ(std::ranges::count(_log, "panel size"), 1) << change.Change;
    }
}

TEST_F(NodeTest, TheCameraRelatesScreenWorldAndCanvas)
{
    Camera& camera = World().MainCamera();
    // The screen starts at 1334 by 750 with 7.5 world units from top to bottom, which makes 100
    // pixels a unit: (6.67, 3.75) lies at (667 + 667, 375 + 375).
    EXPECT_NEAR(camera.HalfHeight(), 3.75f, Near);
    EXPECT_THAT(camera.ScreenToWorld({0, 0}), IsNear(Vector3(-6.67f, -3.75f, 0)));
    EXPECT_EQ(camera.WorldToScreen({6.67f, 3.75f, 0}), Vector2(1334, 750));

    const auto canvas = Node::Create("canvas");
    canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    const auto corner = Node::Create("corner", canvas.get());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({0, 0});
    EXPECT_THAT(corner->Position(), IsNear(Vector3(6.67f, 3.75f, 0)));

    // Wider than 2 the world widens; wider than 20:9 the canvas keeps that shape, centred in the safe area, which
    // here runs from 100 to 3000.
    camera.SetScreen({3000, 1000});
    camera.SetSafeInsets({.Left = 100});
    // The canvas is fitted to the new screen during a frame, so positions on it are read after
    // one.
    Step();
    EXPECT_NEAR(camera.HalfHeight(), 3.335f, Near);
    EXPECT_EQ(camera.CanvasSize().X, 1334);
    EXPECT_NEAR(camera.CanvasSize().Y, 1334 * 9 / 20.f, 0.1f);
    // 20:9 at a height of 1000 is about 2222 pixels wide. The safe area is 2900 wide, so about 339
    // stay free on each side and the canvas runs from about 439 to 2661.
    const float laidOutWidth = 1000 * 20 / 9.f;
    const float left = 100 + (2900 - laidOutWidth) / 2;
    EXPECT_NEAR(camera.WorldToScreen(corner->Position()).X, left + laidOutWidth, 0.1f);
    EXPECT_NEAR(camera.WorldToScreen(canvas->TransformPoint(Vector3(-667, 0, 0))).X, left, 0.1f);

    // Taller than 4:3 it keeps that shape, centred from top to bottom.
    camera.SetSafeInsets({});
    camera.SetScreen({1000, 1000});
    Step();
    const Rect safe = camera.SafeArea();
    // A width of 1000 at 4:3 gives a height of 750, which leaves 125 above and below.
    EXPECT_NEAR(safe.Height, 1000 / Camera::NarrowestLaidOutAspect, 0.01f);
    EXPECT_NEAR(safe.Y, (1000 - safe.Height) / 2, 0.01f);
    EXPECT_NEAR(camera.CanvasSize().Y, 1334 / Camera::NarrowestLaidOutAspect, 0.1f);
}

// The canvas point is measured from the upper left corner with y downwards, while the canvas's
// local space has its origin at the centre with y upwards. At 1334 by 750 the world point (1.5,
// -2) is (150, -200) locally and so (817, 575) on the canvas. The other screens take in 4:3, about
// 20:9 and a much wider one, where the canvas no longer fills the screen.
TEST_F(NodeTest, AWorldPointLiesOnTheCanvasWhereTheCanvasItselfPutsItAtEveryAspect)
{
    Camera& camera = World().MainCamera();
    const auto canvas = Node::Create("canvas");
    canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    for (const Vector2 screen : {Vector2(1334, 750), Vector2(1000, 750), Vector2(1667, 750), Vector2(3000, 1000)}) {
        camera.SetScreen(screen);
        // Fits the canvas directly instead of running a frame, so the transform read below belongs
        // to the screen just set.
        canvas->Get<Canvas>()->Fit();
        const Vector3 world(1.5f, -2, 0);
        const Vector3 local = canvas->InverseTransformPoint(world);
        const Vector2 size = camera.CanvasSize();
        const Vector2 onCanvas = camera.WorldToCanvas(world);
        EXPECT_NEAR(onCanvas.X, size.X / 2 + local.X, 0.05f) << screen.X;
        EXPECT_NEAR(onCanvas.Y, size.Y / 2 - local.Y, 0.05f) << screen.X;
    }
}

/// Writes the pause and focus that reach it.
class Attentive : public Component
{
public:
    explicit Attentive(Log& log) : _log(log) {}

protected:
    void OnPause(bool paused) override { _log.push_back(paused ? "paused" : "resumed"); }
    void OnFocus(bool focused) override { _log.push_back(focused ? "focused" : "unfocused"); }

private:
    Log& _log;
};

TEST_F(NodeTest, PauseAndFocusReachTheActiveComponents)
{
    TemporaryFolder data;
    Provide<Application>(std::make_shared<Application>(data.Path(), data.Path()));
    Node::Create("awake")->Add<Attentive>(_log);
    // Added while its node is active and then switched off, so this component has been awake. If
    // it were still told, each notice would appear twice in the log.
    const auto asleep = Node::Create("asleep");
    asleep->Add<Attentive>(_log);
    asleep->SetActive(false);
    Step();
    Get<Application>().NotifyPause(true);
    Get<Application>().NotifyFocus(false);
    Get<Application>().NotifyPause(false);
    EXPECT_THAT(_log, ElementsAre("paused", "unfocused", "resumed"));
}

} // namespace
