/*
 * Drags a pager of three pages the wrong way on its first page, then far the other way, and checks
 * that it turns a single page and reports it once.
 */
#include "Engine/Scrolls/HorizontalScrollView.h"
#include "Engine/Scrolls/ScrollViewsTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(ScrollViewsTest, ThePagerIgnoresDragsPastItsEndsAndTurnsOnePageAtATime)
{
    auto& pager = Make<HorizontalScrollView>(3);
    std::vector<int> pages;
    pager.OnIndexChanged.AddForEventLifetime([&](int index) { pages.push_back(index); });
    Drag(pager, 400, 10); // to the right on the first page
    EXPECT_EQ(pager.Angle(), 0);
    // Two moves of -1000 pixels still turn only one page.
    Drag(pager, -2000, 2);
    AdvanceSeconds(2);
    EXPECT_EQ(pager.CurrentIndex(), 1);
    EXPECT_EQ(pages, std::vector{1});

    _carousel->SetActive(false);
    pager.MoveToIndex(2);
    EXPECT_FALSE(pager.IsSnapping()) << "an inactive pager does not move";
}

} // namespace
