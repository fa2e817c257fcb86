/*
 * Builds a carousel or a pager on one shared node, drags it with made-up pointer events and checks
 * where it comes to rest. Make adds the view and fills _items; Drag only brings the view to the
 * end of the drag, so the tests advance the clock before they read the index it settles on. The
 * events the views raise are gathered in local vectors and compared as whole lists, so a repeated
 * or extra report fails the test.
 */
#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Scrolls/HorizontalScrollView.h"
#include "Engine/Scrolls/RadialScreenFitter.h"
#include "Engine/Scrolls/RadialScrollView.h"
#include "Engine/Scrolls/ScrollableView.h"
#include "Engine/Scrolls/SnappingScrollView.h"
#include "Platform/Scene/SceneTest.h"

#include <cmath>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

// Holds the carousel's node for the whole test, with raw pointers to the item components in the
// order they were added, so _items[1] is the view's item 1.
class ScrollViewsTest : public SceneTest
{
protected:
    ScrollViewsTest()
    {
        ScreenHandler::Instance();
        Step();
        _carousel->MakeRect();
    }

    template <class View> View& Make(int items)
    {
        auto& view = _carousel->Add<View>();
        for (int i = 0; i < items; ++i) {
            const auto item = Node::Create("item " + std::to_string(i), _carousel.get());
            // The local pointer to the item's node ends with this pass, so the raw pointer kept
            // here is good only while the parent holds the child.
            _items.push_back(&item->Add<ScrollableView>());
            view.AddView(*_items.back());
        }
        return view;
    }

    /// A drag by `dx` pixels spread over `frames` frames.
    void Drag(SnappingScrollView& view, float dx, int frames)
    {
        PointerEvent event;
        event.Position = {600, 300};
        view.OnBeginDrag(event);
        for (int frame = 0; frame < frames; ++frame) {
            // A frame runs before each move, so `frames` sets the speed: -340 over 2 is 170 pixels
            // a frame, -60 over 30 only 2.
            Step();
            event.Position.X += dx / static_cast<float>(frames);
            view.OnDrag(event);
        }
        view.OnEndDrag(event);
    }

    std::shared_ptr<Node> _carousel = Node::Create("carousel");
    std::vector<ScrollableView*> _items;
};

TEST_F(ScrollViewsTest, ThreeCarouselItemsStandOnTheCircleWithTheSecondInFront)
{
    auto& carousel = Make<RadialScrollView>(3);
    EXPECT_NEAR(carousel.DeltaAngle(), 2.0944f, 1e-4);
    EXPECT_EQ(carousel.GetSelectedView(), _items[1]);
    EXPECT_EQ(_items[1]->Scale(), (Vector2{1, 1}));
    EXPECT_NEAR(_items[0]->Position().X, -200 * std::sin(2.0944f), 0.01);
    // The item is 120 degrees from the front: (1 + cos 120) / 2 = 0.25, so its scale is 0.625.
    EXPECT_NEAR(_items[2]->Scale().X, 0.5f + 0.25f * 0.5f, 1e-4);
    EXPECT_EQ(&_carousel->Child(_carousel->ChildCount() - 1), &_items[1]->GetNode()) << "the front item is on top";

    const auto fourth = Node::Create("item 3", _carousel.get());
    carousel.AddView(fourth->Add<ScrollableView>());
    EXPECT_NEAR(carousel.DeltaAngle(), 3.14159f / 2, 1e-4);
}

TEST_F(ScrollViewsTest, AFlickMovesTheCarouselOneItemAndASlowShortDragSnapsBack)
{
    auto& carousel = Make<RadialScrollView>(3);
    std::vector<int> ends;
    carousel.OnScrollEnd.Add([&](int index) { ends.push_back(index); });
    Drag(carousel, -340, 2); // a fast flick to the left
    AdvanceSeconds(2);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    Drag(carousel, -60, 30); // slow and short of half an item
    AdvanceSeconds(2);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    // Angle 0 has item 1 in front, so item 2 is one step of the circle away.
    EXPECT_NEAR(carousel.Angle(), carousel.DeltaAngle(), 1e-5);
    EXPECT_EQ(ends, (std::vector{2, 2}));
}

TEST_F(ScrollViewsTest, ThePagerIgnoresDragsPastItsEndsAndTurnsOnePageAtATime)
{
    auto& pager = Make<HorizontalScrollView>(3);
    std::vector<int> pages;
    pager.OnIndexChanged.Add([&](int index) { pages.push_back(index); });
    Drag(pager, 400, 10); // to the right on the first page
    EXPECT_EQ(pager.Angle(), 0);
    Drag(pager, -2000, 2);
    AdvanceSeconds(2);
    EXPECT_EQ(pager.CurrentIndex(), 1);
    EXPECT_EQ(pages, std::vector{1});

    _carousel->SetActive(false);
    pager.MoveToIndex(2);
    EXPECT_FALSE(pager.IsSnapping()) << "an inactive pager does not move";
}

TEST_F(ScrollViewsTest, AWideScreenNarrowsTheCarouselsScales)
{
    auto& carousel = Make<RadialScrollView>(3);
    _carousel->Add<RadialScreenFitter>(carousel);
    EXPECT_NEAR(carousel.MinScale, 0.7f - (1334.f / 750 - 1.77f) * 0.6f, 1e-4);
    World().MainCamera().SetScreen({2400, 1080});
    Step();
    // The formula above gives 0.502 for a ratio of 2.1, while 2400 / 1080 is about 2.22.
    EXPECT_NEAR(carousel.MinScale, 0.502f, 1e-3);
    EXPECT_NEAR(carousel.MaxScale, 0.802f, 1e-3);
}

} // namespace
