/*
 * Checks components that size, move or lift a node, or watch for idle time, in a plain scene with
 * no panel loaded. Sizes and positions are read straight after a setter or a notice, while changes
 * that need frames, such as dropping a sorting override, are read after Step.
 */
#include "Engine/Screens/ScreenHandler.h"
#include "Engine/UI/GameParentPositioner.h"
#include "Engine/UI/IdleUiHandler.h"
#include "Engine/UI/OptimizedAspectFitter.h"
#include "Engine/UI/SortingOverridableView.h"
#include "Platform/Scene/SceneTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

// The parent is 1000 by 400, so an aspect ratio of 2 has two candidates: 800 by 400 from the
// height and 1000 by 500 from the width.
class LayoutFittersTest : public SceneTest
{
protected:
    LayoutFittersTest()
    {
        _parent->MakeRect();
        _parent->SetSize({1000, 400});
    }

    std::shared_ptr<Node> _parent = Node::Create("parent");
};

TEST_F(LayoutFittersTest, TheFitterCoversItsParentWithinTheWidthRange)
{
    const auto child = Node::Create("fitted", _parent.get());
    child->MakeRect();
    auto& fitter = child->Add<OptimizedAspectFitter>();
    fitter.SetAspectRatio(2);
    // The smaller size is taken by default, and at once, with no frame needed.
    EXPECT_EQ(child->Size(), (Vector2{800, 400}));
    fitter.SetSmallerIsBetter(false);
    EXPECT_EQ(child->Size(), (Vector2{1000, 500}));
    fitter.SetWidthRange({600, 1});
    EXPECT_EQ(child->Size(), (Vector2{600, 300}));
    EXPECT_EQ(child->Layout().AnchoredPosition, (Vector2{0, 0}));

    const auto canvas = Node::Create("canvas", _parent.get());
    canvas->Add<Canvas>();
    auto& onCanvas = canvas->Add<OptimizedAspectFitter>();
    Step();
    // On a node with a canvas the fitter is found switched off after a frame.
    EXPECT_FALSE(onCanvas.Enabled());
}

TEST_F(LayoutFittersTest, TheGameAreaMovesByHalfTheDifferenceOfTheInsets)
{
    World().MainCamera().SetScreen({2160, 1000});
    const auto game = Node::Create("game");
    auto& positioner = game->Add<GameParentPositioner>();
    positioner.OnScreenSizeChanged({21.6f, 10});
    positioner.OnSafeAreaChanged({80, 0, 2000, 1000});
    EXPECT_NEAR(game->LocalPosition().X, 0, 1e-5);
    // The safe area now reaches the right edge, 132 + 2028 = 2160, so the shift is half of the
    // left inset, 66 pixels.
    positioner.OnSafeAreaChanged({132, 0, 2028, 1000});
    EXPECT_NEAR(game->LocalPosition().X, 21.6f * 66 / 2160, 1e-5);
}

TEST_F(LayoutFittersTest, AViewIsLiftedOnceAndPutBackOverTwoFrames)
{
    const auto view = Node::Create("glow");
    auto& never = view->Add<SortingOverridableView>();
    never.ResetSorting();
    Step(3);
    EXPECT_TRUE(view->Get<SortingOverridableView>());

    never.SetSortingLayer("MiddleUI", 1);
    EXPECT_EQ(view->EffectiveSorting(), (Sorting{SortingLayer::MiddleUI, 1}));
    never.ResetSorting();
    Step(3);
    EXPECT_EQ(view->EffectiveSorting(), Sorting{});
    // After a reset that had something to undo the component is gone, so `never` must not be used
    // from here on.
    EXPECT_FALSE(view->Get<SortingOverridableView>());
}

TEST_F(LayoutFittersTest, IdlenessIsReportedOnceFiveSecondsAfterTheLastPress)
{
    const auto node = Node::Create("menu");
    auto& idle = node->Add<IdleUiHandler>();
    int idles = 0;
    idle.OnIdle.Add([&] { ++idles; });
    for (int press = 0; press < 4; ++press) {
        AdvanceSeconds(4);
        World().Pointer().Press({10, 10});
        World().Pointer().Release({10, 10});
        Step();
    }
    // Each press starts the five seconds again, and the gaps are about four.
    EXPECT_EQ(idles, 0);
    AdvanceSeconds(5.1);
    EXPECT_EQ(idles, 1);
    AdvanceSeconds(10);
    EXPECT_EQ(idles, 1);
}

} // namespace
