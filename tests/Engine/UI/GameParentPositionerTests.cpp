/*
 * Checks how far the game area shifts for equal and unequal insets of the safe area.
 */
#include "Engine/UI/GameParentPositioner.h"
#include "Engine/UI/LayoutFittersTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(LayoutFittersTest, TheGameAreaMovesByHalfTheDifferenceOfTheInsets)
{
    World().MainCamera().SetScreen({2160, 1000});
    const auto game = Node::Create("game");
    auto& positioner = game->Add<GameParentPositioner>();
    positioner.OnScreenSizeChanged({21.6f, 10});
    positioner.OnSafeAreaChanged({80, 0, 2000, 1000});
    EXPECT_NEAR(game->LocalPosition().X, 0, 1e-5);
    // The insets are now 132 on the left and 0 on the right: half the difference is 66 pixels, or
    // 0.66 units.
    positioner.OnSafeAreaChanged({132, 0, 2028, 1000});
    EXPECT_NEAR(game->LocalPosition().X, 21.6f * 66 / 2160, 1e-5);
}

} // namespace
