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
        GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    }
    void OnDrag(const PointerEvent& event) override
    {
        _log.push_back("drag");
        GetNode().SetPosition(Scene::Current().MainCamera().ScreenToWorld(event.Position));
    }
    void OnEndDrag(const PointerEvent&) override
    {
        _log.push_back("end");
        GetNode().SetSorting(Sorting{SortingLayer::Tile, 0});
    }

private:
    Log& _log;
};

class SceneDrawingTest : public QuickTest
{
protected:
    SceneDrawingTest()
    {
        const auto felt = Node::Create("felt");
        felt->MakeRect();
        felt->SetSize({13.34f, 7.5f});
        felt->Add<Visual>(MakeItem("Rectangle { color: '#1e6b3a' }"));

        _canvas = Node::Create("canvas");
        _canvas->Add<Canvas>(Sorting{SortingLayer::MiddleUI, 0});
        const auto panel = Node::Create("panel", _canvas.get());
        panel->SetAnchors({0.5f, 0}, {1, 1});
        panel->SetSizeDelta({0, 0});
        panel->Add<Visual>(MakeItem("Rectangle { color: '#aa2020' }"));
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

    std::shared_ptr<Node> _canvas;
    std::shared_ptr<Node> _tile;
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
    const Vector2 past = ScreenOf(box->TransformPoint({250, 250, 0}));
    EXPECT_EQ(PixelAt(inside), blue);
    EXPECT_EQ(PixelAt(past), Felt);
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
    EXPECT_EQ(_window->Root().RootOf({SortingLayer::TopUI, 100}), _tile->Get<Visual>()->Item()->parentItem());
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
    EXPECT_GE(std::ranges::count(_log, "drag"), 12);
    EXPECT_EQ(PixelAt(ScreenOf({3, 0, 0})), Panel);
}

TEST_F(SceneDrawingTest, ADestroyedNodeTakesItsItemAlong)
{
    QPointer<QQuickItem> item = _tile->Get<Visual>()->Item();
    _tile->Destroy();
    _tile.reset();
    Step();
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
        EXPECT_LE(item->itemTransform(nullptr, nullptr).type(), QTransform::TxTranslate)
            << "under a scale of " << scale;
    }
}

} // namespace
