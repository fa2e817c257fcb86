/*
 * Drives views from QML file to mouse click: a test loads a view onto a node under the canvas,
 * looks up items in it by field name, gives them touch targets and sends real Qt mouse events to
 * the window. Loading finishes on a later step, so tests run the world until the task completes
 * before they take its result. Others check that a layout can be read right after a change, and
 * that a failed load leaves no node behind. The handlers write node names into a shared log, whose
 * exact content shows which targets were hit.
 */
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Vector2.h"
#include "Support/TemporaryFolder.h"

#include <QQmlComponent>
#include <QTest>

#include <fstream>
#include <memory>

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Logs its node's name and then destroys the parent node, so the view goes away while its own
// click is still being handled. The name is logged first, and nothing of the component is used
// after Destroy().
class Clicks : public Component, public IPointerClickHandler
{
public:
    explicit Clicks(Log& log) : _log(log) {}
    void OnPointerClick(const PointerEvent&) override
    {
        _log.push_back(GetNode().Name());
        GetNode().Parent()->Destroy(); // a button that closes its own popup
    }

private:
    // Held by reference, so the log must outlive the component.
    Log& _log;
};

/// Logs the presses that reach its node.
class Presses : public Component, public IPointerClickHandler
{
public:
    explicit Presses(Log& log) : _log(log) {}
    void OnPointerClick(const PointerEvent&) override { _log.push_back(GetNode().Name()); }

private:
    Log& _log;
};

// Gives each test an asset folder of its own with one good and one broken view, and a UI canvas to
// load them onto. The folder is set on the shared engine, so a test's files are looked up there
// and not in the folder of an earlier test.
class ViewTest : public QuickTest
{
protected:
    ViewTest()
    {
        QmlEngine::SetAssets(_assets.Path());
        Write("Popups/Message.qml", R"(
import QtQuick
Rectangle {
    property Item titleLabel: title
    property Item closeButton: close
    property Item missing
    width: 600; height: 300; color: "#335577"
    Text { id: title; text: "Hello"; anchors.centerIn: parent }
    Rectangle { id: close; objectName: "close"; width: 80; height: 80; anchors.right: parent.right; color: "gold" }
})");
        // The width has no value, which is a syntax error, so this file cannot become a component.
        Write("Popups/Broken.qml", "import QtQuick\nRectangle { width: }\n");
        _canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    }

    // Puts the text under the asset folder's Views directory, where LoadView("Popups", "Message")
    // finds Popups/Message.qml. The folders are made as needed, and the stream closes within its
    // statement, so the file can be loaded as soon as this returns.
    void Write(const std::string& path, const std::string& text)
    {
        const auto file = _assets.Path() / "Views" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TemporaryFolder _assets;
    std::shared_ptr<Node> _canvas = Node::Create("canvas");
};

TEST_F(ViewTest, AViewLoadsLaterOntoAnActiveNodeWithItsFields)
{
    const auto loading = LoadView("Popups", "Message", _canvas.get());
    // Even a load that could finish quickly must not complete inside the call, so a caller can
    // rely on the same order each time.
    EXPECT_FALSE(loading.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    const auto view = loading.Result();
    EXPECT_TRUE(view->ActiveInHierarchy());
    EXPECT_EQ(view->Parent(), _canvas.get());
    EXPECT_EQ(view->Size(), Vector2(600, 300));
    QQuickItem& root = *view->Get<Visual>()->Item();
    EXPECT_EQ(FieldOf(root, "titleLabel").property("text").toString(), "Hello");
    // The property is declared but never set, so it holds null. FieldOf has to throw, naming the
    // view and the field; the failure line is reached only if it returns.
    try {
        FieldOf(root, "missing");
        ADD_FAILURE() << "an empty field was given";
    } catch (const ViewLoadException& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Message leaves its field missing empty"));
    }

    const auto again = LoadView("Popups", "Message", _canvas.get());
    EXPECT_FALSE(again.IsCompleted()); // not even when its file is already known
    Step();
    EXPECT_TRUE(again.IsSucceeded());
}

TEST_F(ViewTest, AButtonInsideAViewTakesClicksAndMayCloseItsOwnView)
{
    const auto loading = LoadView("Popups", "Message", _canvas.get());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    Node& view = *loading.Result();
    AddTouchTarget(view, FieldOf(*view.Get<Visual>()->Item(), "closeButton")).Add<Clicks>(_log);
    Step();
    // The button is the 80 x 80 square at the popup's right, centred on the screen.
    const float scale = World().MainCamera().CanvasScale();
    // From the popup's middle at (667, 375), the button's centre is 300 - 40 = 260 units to the
    // right and 150 - 40 = 110 up. At a canvas scale of 1 that would be (927, 485). WindowPoint
    // turns the result into the window's coordinates.
    const Vector2 button = Vector2{667 + (300 - 40) * scale, 375 + (150 - 40) * scale};
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, WindowPoint(button));
    // A second click, on the popup's middle and away from the button, must add nothing to the log.
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, WindowPoint({667, 375}));
    Step();
    EXPECT_THAT(_log, ElementsAre("close"));
    EXPECT_EQ(World().Find("canvas/Message"), nullptr);
}

// Two buttons that a flow lays out, the second hidden, and beside them a see-through and a disabled one. A press goes
// to what the player sees, also when the flow has not laid out again since a button was shown, as a window that
// draws nothing (offscreen, or before its next frame) leaves it: the shown button stays over the first one until then.
TEST_F(ViewTest, APressReachesTheButtonThatIsSeenAndNothingUnseenTakesIt)
{
    Write("Settings/Buttons.qml", R"(
import QtQuick
Rectangle {
    property Item terms: termsButton
    property Item notify: notifyButton
    property Item faded: fadedButton
    property Item off: offButton
    width: 600; height: 300; color: "#335577"
    Flow {
        width: 600
        Rectangle { id: termsButton; objectName: "terms"; width: 200; height: 80; color: "gray" }
        Rectangle { id: notifyButton; objectName: "notify"; width: 200; height: 80; color: "green"; visible: false }
    }
    Rectangle { id: fadedButton; objectName: "faded"; x: 400; width: 200; height: 80; opacity: 0 }
    Rectangle { id: offButton; objectName: "off"; x: 400; width: 200; height: 80; enabled: false }
})");
    const auto loading = LoadView("Settings", "Buttons", _canvas.get());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    Node& view = *loading.Result();
    QQuickItem& root = *view.Get<Visual>()->Item();
    for (const char* field : {"terms", "notify", "faded", "off"})
        AddTouchTarget(view, FieldOf(root, field)).Add<Presses>(_log);
    Step();
    QQuickItem& terms = FieldOf(root, "terms");
    // Takes a point in the first button's own space and maps it to the scene, so the popup's place
    // and scale need not be known. That button is first in the flow and stays put when the second
    // one comes or goes.
    const auto press = [&](QPointF local) {
        QTest::mouseClick(&_window->Window(), Qt::LeftButton, {}, terms.mapToScene(local).toPoint());
        Step();
    };
    const QPointF termsMiddle(100, 40);
    // Each button is 200 wide, so x = 300 is the middle of the flow's second place, and x = 500
    // the middle of the see-through and disabled buttons, which both start at 400.
    const QPointF secondSlot(300, 40);
    const QPointF unseenOnes(500, 40);

    press(termsMiddle);
    press(unseenOnes);
    EXPECT_THAT(_log, ElementsAre("terms")) << "a hidden, a see-through or a disabled button took a press";

    _log.clear();
    FieldOf(root, "notify").setVisible(true);
    // No Step() comes between showing the button and this press. If the press went by the old
    // layout, the shown button would still lie over the first one and take it.
    press(termsMiddle);
    press(secondSlot);
    EXPECT_THAT(_log, ElementsAre("terms", "notify")) << "the press went by where the flow had left the button";

    _log.clear();
    FieldOf(root, "notify").setVisible(false);
    // The hidden button's place must now be empty: this press logs nothing, so the one entry comes
    // from the next.
    press(secondSlot);
    press(termsMiddle);
    EXPECT_THAT(_log, ElementsAre("terms"));
}

TEST_F(ViewTest, ATextFieldGetsThePointerFromQtAndPlacesItsCaret)
{
    Write("Forms/Field.qml", R"(
import QtQuick
Rectangle {
    property Item input: field
    width: 600; height: 100; color: "white"
    TextInput { id: field; anchors.fill: parent; font.pixelSize: 40; text: "merhaba" }
})");
    const auto loading = LoadView("Forms", "Field", _canvas.get());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    QQuickItem& input = FieldOf(*loading.Result()->Get<Visual>()->Item(), "input");
    AddTouchTarget(*loading.Result(), input).Get<ItemTouchArea>()->PassPointerToQt = true;
    Step();
    // Puts the caret at the start, so that the 7 below can come only from the click.
    input.setProperty("cursorPosition", 0);
    // The point is 290 units right of the middle, 10 inside the right edge of the 600 wide field
    // and beyond its text. The caret therefore goes behind the last of the seven letters.
    QTest::mouseClick(&_window->Window(), Qt::LeftButton, {},
                      WindowPoint({667 + 290 * World().MainCamera().CanvasScale(), 375}));
    EXPECT_TRUE(input.hasActiveFocus());
    EXPECT_EQ(input.property("cursorPosition").toInt(), 7);
}

TEST_F(ViewTest, ALayoutCanBeReadAtOnceAfterItChanged)
{
    Write("Lists/Column.qml", R"(
import QtQuick
import QtQuick.Layouts
Rectangle {
    property Item column: layout
    width: 300; height: 600
    ColumnLayout { id: layout; width: parent.width; spacing: 10 }
})");
    const auto loading = LoadView("Lists", "Column", _canvas.get());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    QQuickItem& root = *loading.Result()->Get<Visual>()->Item();
    QQuickItem& column = FieldOf(root, "column");
    QQmlComponent row(&QmlEngine::Get());
    row.setData(
        "import QtQuick\nimport QtQuick.Layouts\nRectangle { Layout.preferredHeight: 50; Layout.fillWidth: true }", {});
    for (int i = 0; i < 3; ++i)
        qobject_cast<QQuickItem*>(row.create())->setParentItem(&column);
    // The rows were added without a Step(), so this call has to bring the layout up to date by
    // itself.
    LayOutNow(root);
    // Three rows of 50 and the two gaps of 10 between them make 170; the column sets no height of
    // its own and takes this from its content.
    EXPECT_EQ(column.height(), 3 * 50 + 2 * 10);
}

// A view fills and lays out its rows before it is drawn in a window; a shape among them has no window to lay out for.
TEST_F(ViewTest, ALayoutOutsideAWindowWithAShapeInItIsLaidOut)
{
    QQmlComponent row(&QmlEngine::Get());
    row.setData(R"(
import QtQuick
import QtQuick.Shapes
Row {
    spacing: 10
    Shape { width: 40; height: 20; ShapePath { fillColor: "gold"; PathLine { x: 40; y: 20 } } }
    Rectangle { width: 30; height: 20 }
})",
                {});
    std::unique_ptr<QQuickItem> laidOut(qobject_cast<QQuickItem*>(row.create()));
    ASSERT_NE(laidOut, nullptr) << row.errorString().toStdString();
    // The case is about a shape with no window, so the item must not have gained one before it is
    // laid out.
    ASSERT_EQ(laidOut->window(), nullptr);
    LayOutNow(*laidOut);
    // The rectangle follows the shape: 40 wide plus a spacing of 10 puts it at 50.
    EXPECT_EQ(laidOut->childItems().at(1)->x(), 50);
}

TEST_F(ViewTest, AViewWhoseParentIsDestroyedMeanwhileFailsAndLeavesNoNode)
{
    const auto popup = Node::Create("popup", _canvas.get());
    const auto loading = LoadView("Popups", "Message", popup.get());
    // The load is still pending here, so its parent is gone by the time it could attach a node.
    // The task must then end as faulted and not stay open.
    popup->Destroy();
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    EXPECT_TRUE(loading.IsFaulted());
    EXPECT_EQ(_canvas->ChildCount(), 0u);
}

TEST_F(ViewTest, ABrokenViewFailsWithItsErrorsAndLeavesNoNode)
{
    const auto loading = LoadView("Popups", "Broken", _canvas.get());
    ASSERT_TRUE(RunUntil([&] { return loading.IsCompleted(); }));
    // Asserted before the try block, which by itself would also pass if Result() returned without
    // throwing.
    ASSERT_TRUE(loading.IsFaulted());
    try {
        loading.Result();
    } catch (const ViewLoadException& error) {
        EXPECT_THAT(error.Message(), HasSubstr("Broken.qml"));
    }
    EXPECT_EQ(_canvas->ChildCount(), 0u);
}

} // namespace
