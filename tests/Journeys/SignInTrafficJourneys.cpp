#include "JourneyTest.h"

#include "Core/Service/Optimization/ExperimentName.h"
#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneServices/Common/ServicesSettings.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

using Runtime::TimeSpan;

/// A new guest's road from the guest button to the main screen, timed on the wall clock.
class SignInTimeJourney : public JourneyTest
{
protected:
    /// What a sign-in takes when every server answers: the web login, the game server's sign-in and the main screen's
    /// opening, with room to spare.
    static constexpr TimeSpan SignInLimit = TimeSpan::FromSeconds(5);

    /// From a first start to the main screen; none, after a failure, when the main screen never came.
    std::optional<TimeSpan> TimeToTheMainScreen()
    {
        Launch();
        Tap("acceptButton");
        const double start = Runtime::MainLoop::RealTime();
        Tap("guestButton");
        if (!WaitUntil([&] { return Shown("playNowButton") != nullptr; })) {
            ADD_FAILURE() << "the main screen never came" << Keep("sign-in");
            return std::nullopt;
        }
        return TimeSpan::FromSeconds(Runtime::MainLoop::RealTime() - start);
    }
};

/// With the ad engine answering its configuration requests with the status of the parameter: its own time-out would
/// be far beyond the sign-in.
class AdServerSignInJourney : public SignInTimeJourney, public testing::WithParamInterface<int>
{};

TEST_P(AdServerSignInJourney, TheMainScreenOpensWithoutWaitingForTheAdServer)
{
    Maker().SetInitConfigStatus(GetParam());
    const auto took = TimeToTheMainScreen();
    ASSERT_TRUE(took);
    std::printf("ad configuration answered %d: main screen %.0f ms after the guest button\n", GetParam(),
                took->TotalMilliseconds());
    EXPECT_LT(*took, SignInLimit);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AdServerSignInJourney, testing::Values(200, 404, 500));

/// While the experiment service and the announcements answer nothing. The sign-in asks for the announcements among
/// the fetches that follow the experiment assignments, and connects once every fetch has ended: each of the two waits
/// ends at its own time-out, one after the other, and nothing else waits.
using UnansweredRequestsSignInJourney = SignInTimeJourney;

TEST_F(UnansweredRequestsSignInJourney, TheMainScreenOpensOnceTheAssignmentsAndThenTheAnnouncementsTimedOut)
{
    // Far beyond every time-out: the servers answer only as the journey ends.
    Sandbox::HttpReply unanswered = Sandbox::HttpReply::Text("late", 504);
    unanswered.Delay = std::chrono::hours(1);
    Maker().Script("optimize/v3/assignments", unanswered);
    WebApi().Script("announcement", unanswered);
    const auto took = TimeToTheMainScreen();
    ASSERT_TRUE(took);
    std::printf("assignments and announcements unanswered: main screen %.0f ms after the guest button\n",
                took->TotalMilliseconds());
    const TimeSpan waits = Corvane::Services::ServicesSettings::DefaultTimeout +
                           Corvane::Core::NetSettings::Builder().Build().DefaultTimeoutTimeSpan();
    EXPECT_GE(*took, waits);
    EXPECT_LT(*took, waits + SignInLimit);
    // The kit's remote configurations ask for their own experiments again as they time out; the game's own list,
    // which names the age gate, is asked for once.
    const auto assignments = Maker().Received().Matching("optimize/v3/assignments");
    EXPECT_EQ(std::ranges::count_if(assignments,
                                    [](const auto& request) {
                                        return request.Body.find(std::string("\"") +
                                                                 Quadrel::Core::ExperimentName::RegionalAgeGate +
                                                                 "\"") != std::string::npos;
                                    }),
              1)
        << "the game's experiments were asked for again";
    EXPECT_EQ(WebApi().Received().Matching("announcement").size(), 1u) << "the announcements were asked again";
}

} // namespace
