#include "Support/LoopTest.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using MainLoopTest = LoopTest;

/// Runs `ask` and gives the address in the caller that `ask`'s calls pass through, which its recorded cause holds.
[[gnu::noinline]] void* Asking(const std::function<void()>& ask)
{
    ask();
    return __builtin_return_address(0);
}

bool Holds(const std::vector<void*>& cause, void* call)
{
    return std::ranges::find(cause, call) != cause.end();
}

TEST_F(MainLoopTest, WhileAskedEachFrameNamesTheCallsBehindThePostTimerOrMomentThatMadeItDue)
{
    MainLoop::Post([] {});
    Step();
    EXPECT_TRUE(MainLoop::FrameCause().empty()) << "nothing is recorded unless asked";

    MainLoop::RecordFrameCauses(true);
    void* posting = Asking([] { MainLoop::Post([] {}); });
    Step();
    EXPECT_TRUE(Holds(MainLoop::FrameCause(), posting));

    void* scheduling = Asking([] { MainLoop::Schedule(TimeSpan::FromSeconds(1), [] {}); });
    void* asking = Asking([] { MainLoop::RequestFrameIn(TimeSpan::FromSeconds(2)); });
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1.5)), 1);
    EXPECT_TRUE(Holds(MainLoop::FrameCause(), scheduling)) << "the timer came first";
    EXPECT_FALSE(Holds(MainLoop::FrameCause(), asking));
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
    EXPECT_TRUE(Holds(MainLoop::FrameCause(), asking)) << "then the moment asked for";

    Step();
    EXPECT_TRUE(MainLoop::FrameCause().empty()) << "a frame that nothing asked for has no cause";
    MainLoop::RecordFrameCauses(false);
}

} // namespace
