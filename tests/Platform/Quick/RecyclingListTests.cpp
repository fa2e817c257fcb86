/*
 * Drives a RecyclingList inside a viewport 400 by 500 with rows 100 high, so that five rows fill
 * the view. The bind callback writes each index into the cell's `row` property, and the tests read
 * those back from the visible cells to see which rows are shown. Clicks and drags go through the
 * real window as mouse events, and clicked rows are collected in `_clicked`.
 */
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/RecyclingList.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/TouchArea.h"

#include <QTest>

using namespace Platform;

namespace {

class RecyclingListTest : public QuickTest
{
protected:
    RecyclingListTest()
    {
        const auto canvas = Node::Create("canvas");
        canvas->Add<Canvas>(Sorting{SortingLayer::UI, 0});
        QQmlComponent viewport(&QmlEngine::Get());
        viewport.setData("import QtQuick\nRectangle { color: '#203040' }", {});
        _node = Node::Create("list", canvas.get());
        _node->SetSize({400, 500});
        _node->Add<Visual>(qobject_cast<QQuickItem*>(viewport.create()));
        _node->Add<TouchArea>();
        _cell = std::make_shared<QQmlComponent>(&QmlEngine::Get());
        _cell->setData("import QtQuick\nRectangle { property int row: -1; color: 'ivory'; border.color: 'black' }", {});
        Step();
        _list = &_node->Add<RecyclingList>(*_node->Get<Visual>()->Item(), _cell, 100.f,
                                           [this](std::size_t index, QQuickItem& cell) {
                                               cell.setProperty("row", static_cast<int>(index));
                                               _bound.push_back(index);
                                           });
        _list->OnCellClicked.AddForEventLifetime([this](std::size_t index) { _clicked.push_back(index); });
    }

    /// The rows that the visible cells show, top to bottom.
    std::vector<int> VisibleRows() const
    {
        // The cells are the children of the viewport's first child. Hidden ones are skipped, and
        // the rest are sorted by their y, because the order of the children says nothing about
        // where a reused cell now stands.
        std::vector<std::pair<qreal, int>> rows;
        for (QQuickItem* cell : _node->Get<Visual>()->Item()->childItems().front()->childItems())
            if (cell->isVisible())
                rows.emplace_back(cell->y(), cell->property("row").toInt());
        std::ranges::sort(rows);
        std::vector<int> ordered;
        for (const auto& [y, row] : rows)
            ordered.push_back(row);
        return ordered;
    }

    // Takes a point in the node's own coordinates, with y up from its middle: the top edge is at
    // 250 and the bottom at -250.
    Vector2 ScreenOf(float x, float y) const
    {
        return World().MainCamera().WorldToScreen(_node->TransformPoint({x, y, 0}));
    }

    std::shared_ptr<Node> _node;
    std::shared_ptr<QQmlComponent> _cell;
    // Points at the component that was added to `_node`, so it is valid only while the node keeps
    // it.
    RecyclingList* _list;
    std::vector<std::size_t> _bound;
    std::vector<std::size_t> _clicked;
};

TEST_F(RecyclingListTest, ALongListMakesOnlyTheCellsInViewAndReusesThem)
{
    _list->SetCount(10000);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    _list->ScrollTo(5000);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{5000, 5001, 5002, 5003, 5004}));
    // Past the end, the scroll stops with the last row, 9999, in view.
    _list->ScrollTo(20000);
    EXPECT_EQ(VisibleRows().back(), 9999);
    // Five rows fill the view, and a sixth cell is allowed for when rows are cut at both edges.
    EXPECT_LE(_list->CellCount(), 6u);
    // Shrinking the list while it is scrolled far down must bring it back to rows that exist.
    _list->SetCount(3);
    EXPECT_EQ(VisibleRows(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RecyclingListTest, ADragScrollsAndCoastsAndAClickNamesItsRow)
{
    _list->SetCount(100);
    QQuickWindow& window = _window->Window();
    // 250 - 120 = 130 below the top edge, which falls in the row from 100 to 200, index 1.
    QTest::mouseClick(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(0, 120))); // the second row from the top
    EXPECT_EQ(_clicked, (std::vector<std::size_t>{1}));

    QTest::mousePress(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(0, -200)));
    // Twenty moves of 20 take the pointer from -200 to 200, with a frame after each, so the list
    // follows by about 400.
    for (float y = -180; y <= 200; y += 20) {
        QTest::mouseMove(&window, WindowPoint(ScreenOf(0, y)));
        Step();
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, WindowPoint(ScreenOf(0, 200)));
    const float dragged = _list->Offset();
    EXPECT_NEAR(dragged, 400, 25);
    // With the button up, only the coasting can move the offset further.
    AdvanceSeconds(2);
    EXPECT_GT(_list->Offset(), dragged);
    EXPECT_EQ(_clicked.size(), 1u); // a drag is no click
}

} // namespace
