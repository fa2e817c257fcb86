/*
 * Lifts a view to another sorting layer, resets it and checks that the override component goes
 * away with the lift.
 */
#include "Engine/UI/LayoutFittersTest.h"
#include "Engine/UI/SortingOverridableView.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(LayoutFittersTest, AViewIsLiftedOnceAndPutBackOverTwoFrames)
{
    const auto view = Node::Create("glow");
    auto& never = view->Add<SortingOverridableView>();
    // Nothing has been set yet, so this reset must leave the component in place.
    never.ResetSorting();
    Step(3);
    EXPECT_TRUE(view->Get<SortingOverridableView>());

    never.SetSortingLayer("MiddleUI", 1);
    EXPECT_EQ(view->EffectiveSorting(), (Sorting{SortingLayer::MiddleUI, 1}));
    never.ResetSorting();
    Step(3);
    EXPECT_EQ(view->EffectiveSorting(), Sorting{});
    EXPECT_FALSE(view->Get<SortingOverridableView>());
}

} // namespace
