/*
 * Checks that a full press and release on the layer counts as one click and switches off its
 * collider, while the node stays active.
 */
#include "Core/View/Concrete/Interface/InterfaceHelpersTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(InterfaceHelpersTest, TheTopHitLayerCatchesOnePressUntilItIsEnabledAgain)
{
    const auto layer = Node::Create("layer");
    auto& collider = layer->Add<BoxCollider2D>(Platform::Vector2{100, 100});
    auto& top = layer->Add<TopHitLayer>(collider);
    int clicks = 0;
    top.OnClick.AddForEventLifetime([&] { ++clicks; });
    World().Pointer().Press({10, 10});
    Step();
    World().Pointer().Release({10, 10});
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(collider.Enabled());
    EXPECT_TRUE(layer->ActiveSelf());

    // Disable acts on the whole node; Enable must also bring back the collider that the click
    // switched off.
    top.Disable();
    EXPECT_FALSE(layer->ActiveSelf());
    top.Enable();
    EXPECT_TRUE(collider.Enabled());
}

} // namespace
