/*
 * Loads a two-grade table into the VIP service through a scripted web call and checks the queries,
 * point additions and tracking lines that build on it. A fetch fills the user's points and levels,
 * and an addition then works on that loaded state, so most tests load first. The clock matters for
 * the thirty-second pause between unforced fetches. Web calls are answered oldest first, which the
 * test of a killed fetch relies on.
 */
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/VipService.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Joins the fields with bars, so a missing grade shows as an empty field, as in "vip
// click_button||Lobby|".
class RecordingVipTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(
            Format("{0} {1}|{2}|{3}|{4}", event.Counter, event.Kingdom, event.Phylum, event.Class, event.Family));
    }
    std::vector<std::string> Lines;
};

/// Bronze from 0 to 999 and Gold from 1000 without a maximum.
std::string Reply(std::int64_t point, const std::string& level)
{
    // The doubled braces come out as single JSON braces; {0} and {1} are the places filled in.
    // Gold is written in capitals in the table and in small letters by the tests, so the match
    // must ignore case.
    return Format(
        R"({{"user":{{"point":{0},"level":"{1}"}},"data":[)"
        R"({{"level_name":"bronze","min_point":0,"max_point":999,"purchase_chip_gift_percentage":0,)"
        R"("purchase_ticket_gift_percentage":0,"daily_bonus_gift_percentage":0,)"
        R"("friend_chip_collect_gift_percentage":0,"level_bonus_gift_percentage":0,"vip_customer_support":false}},)"
        R"({{"level_name":"GOLD","min_point":1000,"purchase_chip_gift_percentage":10,)"
        R"("purchase_ticket_gift_percentage":5,"daily_bonus_gift_percentage":20,)"
        R"("friend_chip_collect_gift_percentage":3,"level_bonus_gift_percentage":7,"vip_customer_support":true}}]}})",
        point, level);
}

class VipServiceTest : public LoopTest
{
protected:
    /// An unanswered call holds its operation, which holds the web service.
    ~VipServiceTest() override { _web->Calls.clear(); }

    // Forces the fetch, so the thirty-second pause cannot suppress it. No older call may be
    // waiting, since the answer would go to that one first.
    void Load(std::int64_t point, const std::string& level)
    {
        _vip->GetVipData(true);
        _web->Answer(Reply(point, level));
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<RecordingVipTracking> _track = New<RecordingVipTracking>();
    std::shared_ptr<VipService> _vip = New<VipService>(_web, _user, _track);
};

TEST(VipGradeTest, TextsAndIds)
{
    EXPECT_EQ(VipGradeExtension::AsGradeType(std::string("BLUE_DIAMOND")), VipGradeType::BlueDiamond);
    EXPECT_EQ(VipGradeExtension::AsGradeType(std::string("ruby")), VipGradeType::Ruby);
    // Empty, unknown and absent texts fall back to Bronze, so an unfamiliar grade name still gives
    // a usable grade.
    for (const char* text : {"", "silver"})
        EXPECT_EQ(VipGradeExtension::AsGradeType(std::string(text)), VipGradeType::Bronze) << text;
    EXPECT_EQ(VipGradeExtension::AsGradeType(std::nullopt), VipGradeType::Bronze);
    EXPECT_EQ(VipGradeExtension::GetStringValue(VipGradeType::BlueDiamond), "blue_diamond");
    // A number outside the grades gives an empty text here and for the localized string below,
    // rather than a failure.
    EXPECT_EQ(VipGradeExtension::GetStringValue(static_cast<VipGradeType>(7)), "");
    EXPECT_EQ(VipGradeExtension::GetLocalizationKey(VipGradeType::Gold), "vip_center_grade_gold");
    EXPECT_EQ(VipGradeExtension::GetLocalizedString(static_cast<VipGradeType>(-1)), "");
    EXPECT_EQ(VipGradeExtension::GetVipId(VipGradeType::Bronze), 0);
    EXPECT_EQ(VipGradeExtension::GetVipId(VipGradeType::BlueDiamond), 10);
}

TEST_F(VipServiceTest, AFetchFillsTheStateAndTheQueries)
{
    std::optional<UserVipInfo> ready;
    _vip->OnVipDataReady().AddForEventLifetime(
        [&](std::optional<UserVipInfo> info, std::optional<VipLevel>) { ready = info; });
    const Task<> task = _vip->GetVipData(true);
    ASSERT_EQ(_web->Calls.size(), 1u);
    EXPECT_FALSE(task.IsCompleted());
    _web->Answer(Reply(1200, "gold"));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ready, (UserVipInfo{1200, VipGradeType::Gold}));
    EXPECT_EQ(_user->CurrentVipPoint, 1200);
    ASSERT_TRUE(_vip->GetCurrentLevel());
    EXPECT_EQ(_vip->GetCurrentLevel()->DailyBonusGiftPercentage, 20);
    EXPECT_TRUE(_vip->GetCurrentLevel()->SpecialSupport);
    // Gold has no maximum and nothing above it, so there is no next level, and the progress takes
    // Gold's minimum of 1000 as its required value.
    EXPECT_EQ(_vip->GetNextLevel(), std::nullopt);
    EXPECT_EQ(_vip->GetProgressData(), (VipProgress{1200, 1000}));
    EXPECT_EQ(_vip->GetAllLevels()->size(), 2u);
}

TEST_F(VipServiceTest, UnforcedFetchesWaitThirtySecondsAndAFetchInFlightIsShared)
{
    Load(10, "bronze");
    AdvanceSeconds(10);
    // Ten seconds after the last fetch an unforced call returns a finished task and sends nothing.
    EXPECT_TRUE(_vip->GetVipData(false).IsCompleted());
    EXPECT_EQ(_web->Calls.size(), 1u);
    // This brings the time to exactly 30 seconds, which already counts as long enough.
    AdvanceSeconds(20);
    const Task<> pending = _vip->GetVipData(false);
    EXPECT_EQ(_web->Calls.size(), 2u);
    // Even a forced call joins the fetch in flight instead of sending another.
    EXPECT_EQ(_vip->GetVipData(true), pending);
    EXPECT_EQ(_web->Calls.size(), 2u);
}

TEST_F(VipServiceTest, AFailedFetchLeavesNoData)
{
    _vip->GetVipData(true);
    // An empty level table makes the whole fetch fail, although the user part could be read.
    _web->Answer(R"({"user":{"point":5,"level":"gold"},"data":[]})");
    EXPECT_EQ(_vip->GetCurrentVipInfo(), std::nullopt);
    // With no data loaded, the eligible event and the added points are dropped, not queued: after
    // the later load a single line appears.
    _vip->TrackVipEligibleEvent();
    _vip->AddVipPoint(50, "purchase");
    EXPECT_TRUE(_track->Lines.empty());
    EXPECT_EQ(_vip->ConsumablePoint(), 0);
    Load(5, "bronze");
    _vip->TrackVipEligibleEvent();
    EXPECT_EQ(_track->Lines, std::vector<std::string>{"vip eligible|bronze||"});
}

TEST_F(VipServiceTest, AnAdditionCapsAtTheTopGradeAndLevelsUp)
{
    Load(990, "bronze");
    std::vector<std::string> progress;
    _vip->OnUserProgress().AddForEventLifetime(
        [&](UserVipInfo info, bool levelUp, std::optional<VipProgress> before, std::optional<VipProgress> after) {
            progress.push_back(Format("{0} {1} {2} {3}/{4}", info.Point, levelUp, before->RequiredValue,
                                      after->CurrentValue, after->RequiredValue));
        });
    // Adding zero points does nothing, which is why one progress entry is expected below.
    _vip->AddVipPoint(0, "purchase");
    _vip->AddVipPoint(50, "purchase");
    // 990 + 50 would be 1040, but the total stops at 1000, where the top grade begins. The
    // consumable points still keep the full 50.
    EXPECT_EQ(_vip->GetCurrentVipInfo(), (UserVipInfo{1000, VipGradeType::Gold}));
    EXPECT_EQ(_user->CurrentVipPoint, 1000);
    EXPECT_EQ(_vip->ConsumablePoint(), 50);
    EXPECT_EQ(progress, std::vector<std::string>{"1000 True 999 1000/1000"});
    // The progress line carries the grade before the addition, then source, added points and new
    // total. The level-up line has the new grade first and the old one after it.
    EXPECT_EQ(_track->Lines,
              (std::vector<std::string>{"vip progress|bronze|purchase:50:1000|", "vip level_up|gold|bronze|"}));
    _vip->ClearConsumablePoints();
    EXPECT_EQ(_vip->ConsumablePoint(), 0);
}

TEST_F(VipServiceTest, AnAdditionNeverLowersATotalAboveTheTopGrade)
{
    Load(1500, "gold");
    _vip->AddVipPoint(50, "ad_watch");
    // Capping at 1000 would take points away from a user with 1500, so the total stays as it is,
    // while the addition is still tracked.
    EXPECT_EQ(_vip->GetCurrentVipInfo(), (UserVipInfo{1500, VipGradeType::Gold}));
    EXPECT_EQ(_track->Lines, std::vector<std::string>{"vip progress|gold|ad_watch:50:1500|"});
}

TEST_F(VipServiceTest, AKilledFetchsAnswerIsIgnored)
{
    Load(300, "bronze");
    AdvanceSeconds(31);
    const Task<> killed = _vip->GetVipData(true);
    _vip->KillVipDataRequest();
    EXPECT_TRUE(killed.IsCanceled());
    const Task<> next = _vip->GetVipData(true);
    // The killed call stays in the list next to the loaded one and the new one, so the next answer
    // goes to it.
    ASSERT_EQ(_web->Calls.size(), 3u);
    _web->Answer(Reply(900, "bronze")); // the killed fetch, for the previous player
    EXPECT_FALSE(next.IsCompleted());
    // Killing the request keeps the data loaded earlier; the 900 of the late answer must not
    // replace the 300.
    EXPECT_EQ(_vip->GetCurrentVipInfo(), (UserVipInfo{300, VipGradeType::Bronze}));
    _web->Answer(Reply(40, "bronze"));
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_EQ(_vip->GetCurrentVipInfo(), (UserVipInfo{40, VipGradeType::Bronze}));
}

TEST_F(VipServiceTest, TrackingEventsCarryTheGrade)
{
    // Sent before any load, this event goes out with an empty grade field, unlike the eligible
    // event, which is dropped without data.
    _vip->TrackVipButtonClickedEvent("Lobby");
    Load(1000, "gold");
    _vip->TrackVipCenterSeenEvent("store");
    _vip->TrackFaqSeenEvent();
    EXPECT_EQ(_track->Lines,
              (std::vector<std::string>{"vip click_button||Lobby|", "vip lobby_seen|gold|store|user_triggered",
                                        "vip sss_seen|gold||"}));
}

} // namespace
