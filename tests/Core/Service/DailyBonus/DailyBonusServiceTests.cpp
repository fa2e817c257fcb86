/*
 * Drives the daily bonus service through a scripted web service, so each test decides when a call
 * is answered and with which JSON. A request hands back a task; the tests compare tasks for
 * identity, answer the recorded call, then read the task's result or the data the service keeps.
 * They pin down how requests that overlap are shared or put in line, how reply numbers become
 * statuses, and what Clear leaves behind. Where follow-up work is expected after an answer, Step
 * runs the loop before the checks.
 */
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class DailyBonusServiceTest : public LoopTest
{
protected:
    // Emptied before the members are destroyed, because a recorded call whose callbacks hold the
    // fake would keep it alive through a cycle.
    ~DailyBonusServiceTest() override { _web->Calls.clear(); }

    // Takes the zero-based index of a call that was already recorded; the value comes back as
    // text, so a claim with an ad reads "3".
    std::string Claimed(std::size_t call) const { return _web->Parameter(call, "claim_daily_bonus"); }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<DailyBonusService> _bonus = New<DailyBonusService>(nullptr, _web, nullptr);
};

TEST_F(DailyBonusServiceTest, InformationCallsShareTheCallInFlight)
{
    const auto first = _bonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false);
    // Equal tasks mean that the second caller waits for the first call, which is why only one call
    // is recorded below.
    EXPECT_EQ(_bonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false), first);
    ASSERT_EQ(_web->Calls.size(), 1u);
    _web->Answer(
        R"({"status":1,"total_daily_bonus":1000,"additional_bonus_to_main_bonus_by_vip":200,)"
        R"("total_daily_bonus_by_novum":3000,"novum_vip_additional_amount":50,"daily_bonus_extra_chip_campaign":""})");
    ASSERT_TRUE(first.IsCompleted());
    // The additional amounts are added in: 1000 + 200 = 1200 without the ad, and 3000 + 50 = 3050
    // with it.
    EXPECT_EQ(first.Result().TotalDailyBonus, 1200);
    EXPECT_EQ(first.Result().TotalDailyBonusWithAd, 3050);
    EXPECT_FALSE(first.Result().HasBonusDailyBonusOfferClaim);
    EXPECT_EQ(_bonus->CheckForAvailability(), std::pair(true, DailyBonusStatus::ReadyToClaim));
}

TEST_F(DailyBonusServiceTest, AClaimAskedForDuringAnInformationCallIsSentAfterIt)
{
    const auto info = _bonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false);
    const auto claim = _bonus->SendDailyBonusRequest(DailyBonusRequestType::ClaimWithAd, true);
    // A claim may not be folded into an information call, as it would then never be sent. A
    // repeated claim does share the task of the one that waits.
    EXPECT_NE(claim, info);
    EXPECT_EQ(_bonus->SendDailyBonusRequest(DailyBonusRequestType::ClaimWithAd, true), claim);
    ASSERT_EQ(_web->Calls.size(), 1u);
    _web->Answer(R"({"status":1,"total_daily_bonus":1000})");
    // The waiting claim goes out only once the information call is answered and the loop has run,
    // so the count rises from 1 to 2 here.
    Step();
    ASSERT_EQ(_web->Calls.size(), 2u);
    EXPECT_EQ(Claimed(1), "3");
    _web->Answer(R"({"status":3,"total_daily_bonus":1000,"total_daily_bonus_by_novum":3000})");
    Step();
    ASSERT_TRUE(claim.IsCompleted());
    EXPECT_EQ(claim.Result().Status, DailyBonusStatus::AlreadyClaimed);
    EXPECT_EQ(claim.Result().TotalDailyBonusWithAd, 3000);
    // Each task keeps the result of its own reply; the claim's later status 3 does not change what
    // the information call returned.
    EXPECT_EQ(info.Result().Status, DailyBonusStatus::ReadyToClaim);
}

TEST_F(DailyBonusServiceTest, RefusalsBecomeTheirStatus)
{
    struct Case
    {
        DailyBonusRequestType Type;
        const char* Reply;
        DailyBonusStatus Status;
    };
    // Status 0 depends on the request: ErrorOnClaim for a claim, CountDown for an information
    // call. A number without its own meaning, such as -9, becomes Error. Amounts in a refusal are
    // ignored, so the 500 in the first row still gives a total of 0. Each round answers its call
    // before the next one asks, so no request is shared between rows.
    for (const Case& c : {
             Case{DailyBonusRequestType::Info, R"({"status":-2,"total_daily_bonus":500,"error":"abuse"})",
                  DailyBonusStatus::AbuseError},
             Case{DailyBonusRequestType::Claim, R"({"status":0,"error":"late"})", DailyBonusStatus::ErrorOnClaim},
             Case{DailyBonusRequestType::Info, R"({"status":0,"error":"late"})", DailyBonusStatus::CountDown},
             Case{DailyBonusRequestType::Info, R"({"status":-9})", DailyBonusStatus::Error},
         }) {
        const auto done = _bonus->SendDailyBonusRequest(c.Type, false);
        _web->Answer(c.Reply);
        EXPECT_EQ(done.Result().Status, c.Status) << c.Reply;
        EXPECT_EQ(done.Result().TotalDailyBonus, 0) << c.Reply;
    }
    // A call that fails in transport still completes its task with a status, so callers read a
    // result instead of handling an exception.
    const auto failed = _bonus->SendDailyBonusRequest(DailyBonusRequestType::Claim, false);
    _web->Fail(WebError("down", "no route"));
    EXPECT_EQ(failed.Result().Status, DailyBonusStatus::ErrorOnClaim);
}

TEST_F(DailyBonusServiceTest, SigningOutCancelsTheCallInFlightAndItsLateReplyReachesNobody)
{
    // Before any reply the service reports not available and CountDown, the same state that is
    // expected again after Clear.
    EXPECT_EQ(_bonus->CheckForAvailability(), std::pair(false, DailyBonusStatus::CountDown));
    const auto claim = _bonus->SendDailyBonusRequest(DailyBonusRequestType::Claim, true);
    _bonus->Clear();
    EXPECT_TRUE(claim.IsCanceled());
    // The next player asks before the first one's answer comes.
    const auto next = _bonus->SendDailyBonusRequest(DailyBonusRequestType::Info, false);
    // This reply belongs to the cancelled claim. Neither the kept data nor the next player's task
    // may take it, or that player would see 9000 from somebody else's account.
    _web->Answer(R"({"status":3,"total_daily_bonus":9000})");
    Step();
    EXPECT_EQ(_bonus->GetDailyBonusData().Status, DailyBonusStatus::CountDown);
    EXPECT_EQ(_bonus->GetDailyBonusData().TotalDailyBonus, 0);
    EXPECT_FALSE(next.IsCompleted());
    _web->Answer(R"({"status":1,"total_daily_bonus":1000})");
    Step();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result().Status, DailyBonusStatus::ReadyToClaim);
    EXPECT_EQ(next.Result().TotalDailyBonus, 1000);
}

} // namespace
