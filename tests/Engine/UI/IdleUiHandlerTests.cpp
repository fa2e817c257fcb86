/*
 * Presses the pointer every four seconds, then leaves it alone and counts the idle reports.
 */
#include "Engine/UI/IdleUiHandler.h"
#include "Engine/UI/LayoutFittersTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(LayoutFittersTest, IdlenessIsReportedOnceFiveSecondsAfterTheLastPress)
{
    const auto node = Node::Create("menu");
    auto& idle = node->Add<IdleUiHandler>();
    int idles = 0;
    idle.OnIdle.AddForEventLifetime([&] { ++idles; });
    for (int press = 0; press < 4; ++press) {
        AdvanceSeconds(4);
        World().Pointer().Press({10, 10});
        World().Pointer().Release({10, 10});
        Step();
    }
    // Over 16 s have passed, but no gap between presses reached five.
    EXPECT_EQ(idles, 0);
    AdvanceSeconds(5.1);
    EXPECT_EQ(idles, 1);
    AdvanceSeconds(10);
    // More idle time without a press brings no second report.
    EXPECT_EQ(idles, 1);
}

} // namespace
