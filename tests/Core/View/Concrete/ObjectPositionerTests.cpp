/*
 * Checks that a node's position and scale follow the safe area's height along the line through two
 * saved placements. One test hands sizes to the positioner directly; the other changes the
 * camera's screen and lets the screen handler pass the change on.
 */
#include "Core/View/Concrete/ObjectPositioner.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Platform/Scene/SceneTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class ObjectPositionerTest : public SceneTest
{};

TEST_F(ObjectPositionerTest, APlacementFollowsTheSafeAreaHeightBetweenAndBeyondItsTwoPoints)
{
    const auto rack = Node::Create("rack");
    auto& positioner = rack->Add<ObjectPositioner>();
    int updates = 0;
    positioner.OnUpdated.AddForEventLifetime([&] { ++updates; });
    positioner.referencePoint = {7.5f, {0, -2, 0}, {1, 1, 1}};
    positioner.lowestPoint = {6.5f, {0, -1.5f, 0}, {0.8f, 0.8f, 1}};
    positioner.OnScreenSizeChanged({13.34f, 7});
    EXPECT_EQ(updates, 0) << "nothing until both points are saved";
    positioner.referenceSaved = positioner.lowestSaved = true;

    positioner.OnScreenSizeChanged({13.34f, 7});
    // Height 7 lies halfway between 6.5 and 7.5, so Y lands halfway between -1.5 and -2, and the
    // scale halfway between 0.8 and 1.
    EXPECT_NEAR(rack->LocalPosition().Y, -1.75f, 1e-5);
    EXPECT_NEAR(rack->LocalScale().X, 0.9f, 1e-5);
    positioner.OnScreenSizeChanged({13.34f, 8.5f});
    // Height 8.5 is two spans above the lowest point: -1.5 - 2 * 0.5 = -2.5.
    EXPECT_NEAR(rack->LocalPosition().Y, -2.5f, 1e-5) << "beyond the reference height it extrapolates";
    EXPECT_EQ(updates, 2);

    // Equal heights leave a span of zero, which gives no line to follow, so the next size is
    // ignored.
    positioner.lowestPoint.refHeight = 7.5f;
    positioner.OnScreenSizeChanged({13.34f, 9});
    EXPECT_EQ(updates, 2) << "two placements for one height tell nothing";
}

TEST_F(ObjectPositionerTest, ThePositionerHearsTheScreenHandlerWhileEnabled)
{
    Quadrel::Engine::ScreenHandler::Instance();
    World().MainCamera().SetScreen({1334, 750});
    Step();
    const auto rack = Node::Create("rack");
    auto& positioner = rack->Add<ObjectPositioner>();
    positioner.referencePoint = {7.5f, {0, -2, 0}, {1, 1, 1}};
    positioner.lowestPoint = {6.5f, {0, -1, 0}, {1, 1, 1}};
    positioner.referenceSaved = positioner.lowestSaved = true;
    World().MainCamera().SetScreen({1000, 800}); // 4:3-ish, taller safe area in world units
    Step();
    // At the reference height Y would be exactly -2.
    EXPECT_LT(rack->LocalPosition().Y, -2) << "a taller screen lowers the rack";
}

} // namespace
