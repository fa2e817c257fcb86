#include "JourneyTest.h"

#include "Runtime/MainLoop.h"

#include <cstdio>

namespace {

using Runtime::TimeSpan;

/// A new guest's road from the guest button to the main screen, while the ad engine answers its configuration
/// requests with the status of the parameter.
class AdServerSignInJourney : public JourneyTest, public testing::WithParamInterface<int>
{
protected:
    /// What a sign-in takes when the ad engine answers: the web login, the game server's sign-in and the main
    /// screen's opening, with room to spare; the ad engine's own time-out would be far beyond it.
    static constexpr TimeSpan SignInLimit = TimeSpan::FromSeconds(5);
};

TEST_P(AdServerSignInJourney, TheMainScreenOpensWithoutWaitingForTheAdServer)
{
    Maker().SetInitConfigStatus(GetParam());
    Launch();
    Tap("acceptButton");
    const double start = Runtime::MainLoop::RealTime();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("sign-in");
    const TimeSpan took = TimeSpan::FromSeconds(Runtime::MainLoop::RealTime() - start);
    std::printf("ad configuration answered %d: main screen %.0f ms after the guest button\n", GetParam(),
                took.TotalMilliseconds());
    EXPECT_LT(took, SignInLimit);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AdServerSignInJourney, testing::Values(200, 404, 500));

} // namespace
