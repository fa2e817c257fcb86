/*
 * Drives one profile request flow with a profile task and a VIP task that the test settles by
 * hand. Execute shows the overlay and asks for the profile; with true as its second argument the
 * run also waits for the VIP data. When the run ends, the overlay is hidden and the completion
 * event carries the profile, or nothing if it could not be had.
 */
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Profile/UserProfileRequestFlowEvent.h"

#include "Support/LoopTest.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

// Each call returns the task of the current Pending source, so a test settles it whenever it
// likes. A source can be settled once, which is why the tests put a fresh one in before a further
// run.
class PendingProfiles final : public IProfileService
{
public:
    Task<UserProfile> GetProfile(std::int64_t uid, bool) override
    {
        Asked.push_back(uid);
        return Pending.GetTask();
    }
    void ReceiveProfile(UserProfile) override {}
    std::int64_t LastRequestedUid() const override { return 0; }
    void SetLastRequestedId(std::int64_t) override {}

    TaskCompletionSource<UserProfile> Pending;
    std::vector<std::int64_t> Asked;
};

class RecordingLoading final : public ILoadingController
{
public:
    void Show() override { Log.push_back("show"); }
    void Hide() override { Log.push_back("hide"); }
    bool IsActive() const override { return false; }
    void ShowWithTimeout(int, std::function<void()>) override { Log.push_back("show"); }
    std::vector<std::string> Log;
};

class UserProfileRequestFlowTest : public LoopTest
{
protected:
    std::shared_ptr<UserProfileRequestFlowEvent> Make()
    {
        // The third argument is called when the flow wants the VIP data. Counting the calls shows
        // which runs ask for it.
        auto flow = New<UserProfileRequestFlowEvent>(_loading, _profiles, [this] {
            ++_vipAsked;
            return _vip.GetTask();
        });
        // Just the presence of a profile is kept: true for a run that delivered one, false for a
        // run that ended without.
        flow->OnCompletedWithResult.AddForEventLifetime(
            [this](const std::optional<UserProfile>& profile) { _results.push_back(profile.has_value()); });
        return flow;
    }

    std::shared_ptr<RecordingLoading> _loading = New<RecordingLoading>();
    std::shared_ptr<PendingProfiles> _profiles = New<PendingProfiles>();
    TaskCompletionSource<> _vip;
    int _vipAsked = 0;
    std::vector<bool> _results;
};

TEST_F(UserProfileRequestFlowTest, OneRunAtATimeAndTheOwnProfileWaitsForTheVipData)
{
    const auto flow = Make();
    flow->Execute(7, true);
    // The first run is still open, so this call is ignored and uid 8 is never asked for.
    flow->Execute(8, true);
    EXPECT_THAT(_profiles->Asked, ElementsAre(7));
    _profiles->Pending.SetResult(UserProfile{});
    // The profile is there, but the run still waits for the VIP data. A failure of that data ends
    // the wait without spoiling the run, so the result is true.
    EXPECT_TRUE(_results.empty());
    _vip.SetException(std::make_exception_ptr(std::runtime_error("no vip")));
    EXPECT_THAT(_results, ElementsAre(true));
    EXPECT_THAT(_loading->Log, ElementsAre("show", "hide"));

    _profiles->Pending = {};
    flow->Execute(9, false);
    EXPECT_THAT(_profiles->Asked, ElementsAre(7, 9));
    // The count stays at one because the run for uid 9 passed false, and its profile alone
    // completes it.
    EXPECT_EQ(_vipAsked, 1);
    _profiles->Pending.SetResult(UserProfile{});
    EXPECT_THAT(_results, ElementsAre(true, true));
}

TEST_F(UserProfileRequestFlowTest, AFailedOrCancelledProfileEndsTheRunWithNoProfile)
{
    const auto flow = Make();
    for (const bool cancel : {true, false}) {
        _profiles->Pending = {};
        flow->Execute(7, false);
        if (cancel)
            _profiles->Pending.SetCanceled();
        else
            _profiles->Pending.SetException(std::make_exception_ptr(std::runtime_error("lost")));
        // The run is over as soon as the task settles, with no step of the loop in between, so the
        // next pass can start a new one.
        EXPECT_FALSE(flow->IsRunning());
    }
    EXPECT_THAT(_results, ElementsAre(false, false));
    EXPECT_THAT(_loading->Log, ElementsAre("show", "hide", "show", "hide"));
}

} // namespace
