/*
 * Builds carousels of three items and checks where the items stand, how large they are and which
 * is drawn on top, then drags a carousel and waits for it to settle on an item.
 */
#include "Engine/Scrolls/RadialScrollView.h"
#include "Engine/Scrolls/ScrollViewsTest.h"

#include <cmath>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(ScrollViewsTest, ThreeCarouselItemsStandOnTheCircleWithTheSecondInFront)
{
    auto& carousel = Make<RadialScrollView>(3);
    EXPECT_NEAR(carousel.DeltaAngle(), 2.0944f, 1e-4);
    EXPECT_EQ(carousel.GetSelectedView(), _items[1]);
    EXPECT_EQ(_items[1]->Scale(), (Vector2{1, 1}));
    EXPECT_NEAR(_items[0]->Position().X, -200 * std::sin(2.0944f), 0.01);
    // A third of a turn from the front the cosine is -0.5, so the factor is (1 - 0.5) / 2 = 0.25
    // and the scale 0.5 + 0.125 = 0.625.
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
    carousel.OnScrollEnd.AddForEventLifetime([&](int index) { ends.push_back(index); });
    Drag(carousel, -340, 2); // a fast flick to the left
    AdvanceSeconds(2);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    Drag(carousel, -60, 30); // slow and short of half an item
    AdvanceSeconds(2);
    EXPECT_EQ(carousel.CurrentIndex(), 2);
    EXPECT_NEAR(carousel.Angle(), carousel.DeltaAngle(), 1e-5);
    // The snap back to the same item ends a scroll too, so 2 is reported twice.
    EXPECT_EQ(ends, (std::vector{2, 2}));
}

} // namespace
