/*
 * Draws a small scene of QML items hung on nodes and judges it by the colour of single window
 * pixels. The fixture lays out a felt, a canvas whose panel covers the right half, and a tile that
 * can be dragged. Tests change nodes, call Step() so that the drawing catches up, then read pixels
 * at points converted to screen positions. Objects that overlap differ in colour, so a pixel tells
 * which lies on top. The tile's Dragger writes to the shared log, from which the drag test reads
 * the order of events.
 */
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/TouchArea.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"

#include <QQmlComponent>
#include <QTest>

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The QtQuick import is put in front, so a snippet may start with imports of its own. Broken QML,
// or a root that is no QQuickItem, records a failure with the component's errors and still returns
// null. The new item has no parent yet.
QQuickItem* MakeItem(const QByteArray& qml)
{
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\n" + qml, {});
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    return item;
}

/// Lifts its tile to the top layer while it is dragged, and lays it back after.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    explicit Dragger(Log& log) : _log(log) {}

    void OnBeginDrag(const PointerEvent&) override
    {
        _log.push_back("begin");
        // Must match the sorting by which the drag test looks up the layer root, and must lie
        // above the canvas's MiddleUI.
        GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    }
    void OnDrag(const PointerEvent& event) override
    {
        _log.push_back("drag");
        // The node's position becomes the pointer's own world point; no offset from where the tile
        // was grabbed is kept.
        GetNode().SetPosition(Scene::Current().MainCamera().ScreenToWorld(event.Position));
    }
    void OnEndDrag(const PointerEvent&) override
    {
        _log.push_back("end");
        // The same sorting that the fixture gives the tile, so a tile dropped on the panel goes
        // back beneath it.
        GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
    }

private:
    // A reference, so the log has to outlive the component.
    Log& _log;
};

class SceneDrawingTest : public QuickTest
{
protected:
    SceneDrawingTest()
    {
        const auto felt = Node::Create("felt");
        felt->MakeRect();
        // The world points written out in the tests stay within half this size of the origin: 6.67
        // units sideways and 3.75 up or down.
        felt->SetSize({13.34f, 7.5f});
        felt->Add<Visual>(MakeItem("Rectangle { color: '#1e6b3a' }"));

        _canvas = Node::Create("canvas");
        _canvas->Add<Canvas>(Sorting{SortingLayer::MiddleUI, 0});
        const auto panel = Node::Create("panel", _canvas.get());
        // Anchored from the middle to the right edge over the full height, with no size added:
        // world x = 3 is on the panel, x = -3 is not.
        panel->SetAnchors({0.5f, 0}, {1, 1});
        panel->SetSizeDelta({0, 0});
        panel->Add<Visual>(MakeItem("Rectangle { color: '#aa2020' }"));
        // Lets the panel compete for the pointer when the tile is dragged across it.
        panel->Add<TouchArea>();

        _tile = Node::Create("tile");
        _tile->SetSorting(Sorting{SortingLayer::Tile, 0});
        _tile->SetPosition({-3, 0, 0});
        _tile->Add<Visual>(MakeItem("Rectangle { color: '#f6f0dc'; radius: 12 }"));
        _tile->Add<BoxCollider2D>(Vector2{1.36f, 1.84f});
        _tile->Add<Dragger>(_log);
        Step();
    }

    Vector2 ScreenOf(Vector3 world) const { return World().MainCamera().WorldToScreen(world); }

    // The felt and the panel are held only by locals of the constructor and are still drawn
    // afterwards, so it is not these pointers that keep a node in the scene. They are here for the
    // tests to change.
    std::shared_ptr<Node> _canvas;
    std::shared_ptr<Node> _tile;
    // These repeat the colours in the constructor's QML and have to change together with them.
    const QColor Felt{"#1e6b3a"};
    const QColor Panel{"#aa2020"};
    const QColor Ivory{"#f6f0dc"};
};

TEST_F(SceneDrawingTest, WorldObjectsAndCanvasesDrawInTheGlobalSortingOrder)
{
    EXPECT_EQ(PixelAt(ScreenOf({-3, 0, 0})), Ivory);
    EXPECT_EQ(PixelAt(ScreenOf({-5, 3, 0})), Felt);
    EXPECT_EQ(PixelAt(ScreenOf({3, 0, 0})), Panel);
    _tile->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(PixelAt(ScreenOf({3, 0, 0})), Panel); // the tile sorts below the middle canvas
}

TEST_F(SceneDrawingTest, ANodeThatMovesOrResizesTakesTheItemsBelowItAlong)
{
    const auto holder = Node::Create("holder");
    holder->SetSorting(Sorting{SortingLayer::Tile, 0});
    const auto tile = Node::Create("tile", holder.get());
    tile->Add<Visual>(MakeItem("Rectangle { color: '#f6f0dc' }"));
    const auto box = Node::Create("box", _canvas.get());
    // Anchors and pivot in the lower left corner keep the box's origin in place when it is
    // resized, so points worked out before the resize stay valid after it.
    box->SetAnchors({0, 0}, {0, 0});
    box->SetPivot({0, 0});
    box->SetSizeDelta({100, 100});
    const auto fill = Node::Create("fill", box.get());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    fill->Add<Visual>(MakeItem("Rectangle { color: '#3050c0' }"));
    Step();
    const QColor blue("#3050c0");
    const Vector2 inside = ScreenOf(box->TransformPoint({50, 50, 0}));
    // At 250 units this is outside the box while it is 100 wide and inside once it is 300, and
    // only `fill`, stretched over the box, can turn it blue.
    const Vector2 past = ScreenOf(box->TransformPoint({250, 250, 0}));
    EXPECT_EQ(PixelAt(inside), blue);
    EXPECT_EQ(PixelAt(past), Felt);
    // Slightly left of the middle, because the panel starts at x = 0 and would cover the tile
    // there.
    EXPECT_EQ(PixelAt(ScreenOf({-0.3f, 0, 0})), Ivory);

    // The moved node's own transform is read before the drawing, which then still finds that it moved.
    holder->SetPosition({-5, 2, 0});
    EXPECT_EQ(tile->Position().XY(), Vector2(-5, 2));
    box->SetSizeDelta({300, 300});
    Step();
    EXPECT_EQ(PixelAt(ScreenOf({-5, 2, 0})), Ivory);
    EXPECT_EQ(PixelAt(ScreenOf({-0.3f, 0, 0})), Felt);
    EXPECT_EQ(PixelAt(past), blue);
}

TEST_F(SceneDrawingTest, ATileDraggedAcrossLayersKeepsThePointerAndDrawsAboveTheCanvas)
{
    QQuickWindow& window = _window->Window();
    QTest::mousePress(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf({-3, 0, 0})));
    Step();
    QTest::mouseMove(&window, WindowPoint(ScreenOf({-2.5f, 0, 0})));
    Step();
    // The item has moved under the root of the new layer while the button is still held, which is
    // the moment when the pointer could be lost.
    EXPECT_EQ(_window->Root().RootOf({SortingLayer::TopUI, 100}), _tile->Get<Visual>()->Item()->parentItem());
    // Steps of 0.5 are exact in a float, so the loop makes 11 moves and the last is at exactly 3.
    for (float x = -2; x <= 3; x += 0.5f) {
        QTest::mouseMove(&window, WindowPoint(ScreenOf({x, 0, 0})));
        Step();
    }
    EXPECT_EQ(PixelAt(ScreenOf({3, 0, 0})), Ivory);
    EXPECT_EQ(PixelAt(ScreenOf({-3, 0, 0})), Felt);

    QTest::mouseRelease(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf({3, 0, 0})));
    Step();
    EXPECT_EQ(_log.front(), "begin");
    EXPECT_EQ(_log.back(), "end");
    // The first move to -2.5 and the 11 of the loop make 12, so the move that begins the drag has
    // to count as a drag too.
    EXPECT_GE(std::ranges::count(_log, "drag"), 12);
    EXPECT_EQ(PixelAt(ScreenOf({3, 0, 0})), Panel);
}

TEST_F(SceneDrawingTest, ADestroyedNodeTakesItsItemAlong)
{
    // A QPointer turns null when its object is deleted, so it can be asked about an item that is
    // gone.
    QPointer<QQuickItem> item = _tile->Get<Visual>()->Item();
    _tile->Destroy();
    _tile.reset();
    Step();
    // Objects released with deleteLater() wait for the event loop, which a test body does not
    // return to, so their deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(PixelAt(ScreenOf({-3, 0, 0})), Felt);
}

TEST_F(SceneDrawingTest, AViewLoadsInALaterFrameAndAMissingOneFailsClearly)
{
    auto missing = LoadView("Nowhere", "Nothing", _canvas.get());
    EXPECT_FALSE(missing.IsCompleted());
    Step();
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), ViewLoadException);
    try {
        // Result() throws again on each call: the check above proves the type, this one reads the
        // message.
        missing.Result();
    } catch (const ViewLoadException& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Views/Nowhere/Nothing.qml"));
    }
}

TEST_F(SceneDrawingTest, AnObjectDrawnAtOnePixelToAUnitIsPlacedWithoutAScale)
{
    // Scales that make one between them, as a seat's and its avatar's do: worked out in floats, their product is a
    // hair off one, which would have the renderer draw the avatar's picture as a scaled one.
    for (const float scale : {0.7f, 0.9f, 1.3f, 0.35f}) {
        const auto seat = Node::Create("seat");
        seat->SetLocalScale({scale, scale, 1});
        seat->SetPosition({1.234f, -0.567f, 0});
        const auto avatar = Node::Create("avatar", seat.get());
        avatar->SetLocalScale({1 / scale, 1 / scale, 1});
        QQuickItem* item = MakeItem("Rectangle { width: 88; height: 88 }");
        avatar->Add<Visual>(item);
        Step();
        // The transform up to the window. QTransform's types are ordered from none through
        // translation to scaling and beyond, so this allows a shift at most.
        EXPECT_LE(item->itemTransform(nullptr, nullptr).type(), QTransform::TxTranslate)
            << "under a scale of " << scale;
    }
}

} // namespace

namespace {

/// A square of the middle canvas, centred at `centre` canvas units from the canvas's lower left corner.
std::shared_ptr<Node> Square(Node& canvas, const char* name, Vector2 centre, float side, const char* colour)
{
    auto node = Node::Create(name, &canvas);
    // The pivot keeps its default, which makes the anchored position the centre: side 300 at {300,
    // 300} covers 150 to 450 both ways.
    node->SetAnchors({0, 0}, {0, 0});
    node->SetAnchoredPosition(centre);
    node->SetSizeDelta({side, side});
    node->Add<Visual>(MakeItem(QByteArray("Rectangle { color: '") + colour + "' }"));
    return node;
}

TEST_F(SceneDrawingTest, AHiddenItemLeavesTheWindowAndComesBackToItsPlaceInTheStacking)
{
    const auto back = Square(*_canvas, "back", {300, 300}, 300, "#c03030");
    const auto middle = Square(*_canvas, "middle", {300, 300}, 200, "#30c030");
    const auto front = Square(*_canvas, "front", {300, 300}, 100, "#3030c0");
    // Two visuals of one node, the first beneath the second.
    const auto pair = Square(*_canvas, "pair", {700, 300}, 200, "#c0c030");
    // The outer Item paints nothing itself, so the yellow visual beneath shows around the smaller
    // square.
    pair->Add<Visual>(
        MakeItem("Item { Rectangle { anchors.centerIn: parent; width: 100; height: 100; color: '#30c0c0' } }"));
    Step();
    // Samples the pixel `above` units over the node's centre.
    const auto at = [&](const Node& node, float above) {
        return PixelAt(ScreenOf(node.TransformPoint({0, above, 0})));
    };
    const QColor red("#c03030"), green("#30c030"), blue("#3030c0"), yellow("#c0c030"), cyan("#30c0c0");
    // The squares reach 50, 100 and 150 units from their shared centre: 0 hits the front one, 70
    // the middle one past the front, 130 the back one past both. In the pair, 70 is past the inner
    // square's 50.
    const std::vector<QColor> drawn{at(*back, 0), at(*back, 70), at(*back, 130), at(*pair, 0), at(*pair, 70)};
    EXPECT_EQ(drawn, (std::vector{blue, green, red, cyan, yellow}));

    QPointer<QQuickItem> item = middle->Get<Visual>()->Item();
    QQuickItem* root = item->parentItem();
    const QPointF corner = item->mapToScene({0, 0});
    QQuickItem* pairBack = pair->GetAll<Visual>().front()->Item();
    // Two ways to hide: a whole node, and one visual of a node whose other visual stays.
    middle->SetActive(false);
    pair->GetAll<Visual>().front()->SetEnabled(false);
    Step();
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item->window(), nullptr);
    EXPECT_EQ(pairBack->window(), nullptr);
    EXPECT_FALSE(item->isVisible());
    // Whoever asks where a hidden item is still finds it where it was drawn.
    EXPECT_EQ(item->mapToScene({0, 0}), corner);
    EXPECT_EQ(at(*back, 70), red);
    EXPECT_NE(at(*pair, 70), yellow);

    middle->SetActive(true);
    pair->GetAll<Visual>().front()->SetEnabled(true);
    Step();
    EXPECT_EQ(item->parentItem(), root);
    const std::vector<QColor> again{at(*back, 0), at(*back, 70), at(*back, 130), at(*pair, 0), at(*pair, 70)};
    // An item put back on top of its siblings would fail here: the middle square would cover the
    // front one and turn the first sample from blue to green.
    EXPECT_EQ(again, drawn);
}

TEST_F(SceneDrawingTest, AFieldKeepsItsFocusAndTextWhileItsViewIsHiddenAndTakesNoKeysMeanwhile)
{
    const auto form = Node::Create("form", _canvas.get());
    form->SetAnchors({0, 0}, {0, 0});
    form->SetPivot({0, 0});
    form->SetSizeDelta({400, 100});
    form->Add<Visual>(MakeItem("TextInput { font.pixelSize: 40 }"));
    const auto other = Node::Create("other", _canvas.get());
    other->SetAnchors({0, 0}, {0, 0});
    other->SetPivot({0, 0});
    other->SetAnchoredPosition({0, 200});
    other->SetSizeDelta({400, 100});
    other->Add<Visual>(MakeItem("TextInput { font.pixelSize: 40 }"));
    Step();
    QQuickItem* field = form->Get<Visual>()->Item();
    // Without this pass-through the presses below are not handed on to the TextInput. The other
    // field gets its focus from code and needs none.
    AddTouchTarget(*form, *field).Get<ItemTouchArea>()->PassPointerToQt = true;
    QQuickItem* otherField = other->Get<Visual>()->Item();
    QQuickWindow& window = _window->Window();
    // Keys go to the window, not to a field, so the text shows which item had the focus.
    const auto type = [&](std::string_view keys) {
        for (const char key : keys)
            QTest::keyClick(&window, key);
        Step();
    };

    // Pressed with the mouse, and hidden while the button is held.
    const QPoint inField = WindowPoint(ScreenOf(form->TransformPoint({50, 50, 0})));
    QTest::mousePress(&window, Qt::LeftButton, {}, inField);
    Step();
    type("ab");
    form->SetActive(false);
    Step();
    // The release comes while the field is out of the window, and must not cost it the focus that
    // it gets back later.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, inField);
    // This key has to vanish: the text read below is "abc", without an x.
    type("x");
    EXPECT_FALSE(field->hasActiveFocus());
    form->SetActive(true);
    Step();
    EXPECT_TRUE(field->hasActiveFocus());
    type("c");
    EXPECT_EQ(field->property("text").toString(), "abc");

    // A field that took the focus meanwhile keeps it.
    form->SetActive(false);
    Step();
    otherField->forceActiveFocus();
    form->SetActive(true);
    Step();
    type("d");
    EXPECT_TRUE(otherField->hasActiveFocus());
    EXPECT_EQ(otherField->property("text").toString(), "d");
    EXPECT_EQ(field->property("text").toString(), "abc");

    // And the field takes a press again, past the end of its text.
    QTest::mouseClick(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(form->TransformPoint({350, 50, 0}))));
    Step();
    type("e");
    // The click beyond the text puts the cursor at its end, so the new letter follows "abc".
    EXPECT_EQ(field->property("text").toString(), "abce");
}

} // namespace

namespace {

/// The items shown in the window from `item` down: each one is a node of the drawing at least.
int ShownItems(const QQuickItem& item)
{
    // A hidden item ends the walk, since its children cannot show either.
    if (!item.isVisible())
        return 0;
    int count = 1;
    for (const QQuickItem* child : item.childItems())
        count += ShownItems(*child);
    return count;
}

TEST_F(SceneDrawingTest, AButtonWhoseViewGivesItsLooksAddsNoEmptyFaceToTheDrawing)
{
    const auto plain = Node::Create("plain", _canvas.get());
    plain->Add<Visual>(MakeItem("import Widgets\nUiButton { width: 200; height: 80 }"));
    const auto captioned = Node::Create("captioned", _canvas.get());
    captioned->Add<Visual>(MakeItem("import Widgets\nUiButton { width: 200; height: 80; text: 'Play' }"));
    Step();
    // The button, its picture, and for a caption the caption.
    EXPECT_EQ(ShownItems(*plain->Get<Visual>()->Item()), 2);
    // One more shown item, such as an empty background, would make these counts 3 and 4.
    EXPECT_EQ(ShownItems(*captioned->Get<Visual>()->Item()), 3);
}

} // namespace
