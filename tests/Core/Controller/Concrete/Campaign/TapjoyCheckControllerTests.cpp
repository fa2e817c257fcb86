/*
 * Follows an offer wall reward from the notice that announces it to the request for the new
 * balance. The wall holds the earned totals for the text and the queued pairs for the payout;
 * pressing the button claims the pairs, closes the notice and starts one fly-in per pair. The fake
 * fly-ins land when the test completes them, which makes the moment visible at which the popup
 * queue may go on. A notice with nothing to announce closes during Show and claims nothing.
 */
#include "Core/Controller/Concrete/Campaign/TapjoyCheckController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Utils/Util.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Queue final : public IControllerListener
{
public:
    void Dispose() override {}
};

/// An offer wall holding the rewards that the test gives it, handed over on the claim.
class RewardingWall final : public DummyTapJoyService
{
public:
    // Depends on Queued alone, while Rewards reads Earned. A test has to set both for the notice
    // text and the payout to agree.
    bool HasUnclaimedReward() const override { return !Queued.empty(); }
    std::map<std::string, std::int64_t> Rewards() const override { return Earned; }
    std::vector<std::pair<Currency, std::int64_t>> ClaimRewards() override
    {
        ++Claims;
        // The exchange leaves the queue empty, so a second claim would return nothing, yet Claims
        // would still count it.
        return std::exchange(Queued, {});
    }

    std::map<std::string, std::int64_t> Earned;
    std::vector<std::pair<Currency, std::int64_t>> Queued;
    int Claims = 0;
};

/// Fly-ins that land when the test says.
class HeldFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.emplace_back(currency, amount);
        // The new source is unfinished, so the caller waits until the test completes the entry of
        // Landings with the same index as the pair in Played.
        return Landings.emplace_back().GetTask();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }

    std::vector<std::pair<Currency, std::int64_t>> Played;
    std::vector<TaskCompletionSource<>> Landings;
};

class OfferWallNoticeTest : public ShellTest
{
protected:
    // Members with initializers are built before this body runs, so the fakes exist when they are
    // bound, and they are bound before a test creates a controller.
    OfferWallNoticeTest()
    {
        MasterBound->Add<ITapJoyService>(Wall);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IRequestService>(Requests);
    }

    /// Shows a notice for `earned`, counting its closes.
    std::shared_ptr<TapjoyCheckController> Notice(std::map<std::string, std::int64_t> earned)
    {
        Wall->Earned = std::move(earned);
        auto notice = New<TapjoyCheckController>(BoundTo(ContextInitializerType::Menu), New<Queue>());
        // Has to be added before Show: a notice with nothing to collect closes inside that call,
        // and a later handler would miss it.
        notice->OnViewClosed().AddForEventLifetime([this] { ++Closes; });
        notice->Show().Forget();
        return notice;
    }

    std::shared_ptr<RewardingWall> Wall = New<RewardingWall>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<HeldFlyIns> FlyIns = New<HeldFlyIns>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    int Closes = 0;
};

TEST_F(OfferWallNoticeTest, TheRewardTextJoinsChipsAndTicketsAndLeavesOutAnAmountOfNone)
{
    // The amounts are grouped in the language's own way.
    const std::string chips = Util::NumberToString(2'000'000);
    // An amount of zero or less drops its part, and the " & " appears only between two parts. So 0
    // and 3 give just the tickets, and -5 and -1 give an empty text.
    const struct
    {
        std::int64_t Chips, Tickets;
        std::string Text;
    } cases[] = {
        {2'000'000, 0, chips + R"( <sprite="icons" index=5>)"},
        {0, 3, R"(3 <sprite="icons" index=3>)"},
        {2'000'000, 12, chips + R"( <sprite="icons" index=5> & 12 <sprite="icons" index=3>)"},
        {0, 0, ""},
        {-5, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TapjoyCheckController::RewardText(c.Chips, c.Tickets), c.Text) << c.Chips << " " << c.Tickets;
    // Guards the table above: with ungrouped digits its expectations would not prove any grouping.
    EXPECT_NE(chips, "2000000");
}

TEST_F(OfferWallNoticeTest, TheCheckCollectsEveryRewardAndTheBalanceIsAskedForOnceTheFirstHasLanded)
{
    // Nothing is queued on the wall yet, so this check has to come before the next line.
    EXPECT_FALSE(New<TapjoyCheckController>(BoundTo(ContextInitializerType::Menu), New<Queue>())->CanShow());
    // The two chip pairs add up to the 1700 announced in the text, but they are paid as separate
    // fly-ins.
    Wall->Queued = {{Currency::Chip, 1500}, {Currency::Ticket, 3}, {Currency::Chip, 200}};
    const auto notice = Notice({{"C", 1700}, {"T", 3}});
    ASSERT_TRUE(notice->CanShow());
    ASSERT_EQ(Popups->Popups.size(), 1u);
    const auto& popup = *Popups->Popups.front();
    EXPECT_EQ(popup.Message,
              Util::LocalizedFormat("offerwall_rewarded_pop_up_text", TapjoyCheckController::RewardText(1700, 3)));
    EXPECT_TRUE(popup.IsOnTop);
    EXPECT_TRUE(popup.CanShowBackground);
    ASSERT_TRUE(popup.RightButton);
    EXPECT_EQ(popup.RightButton->Type, PopupButtonType::Check);
    EXPECT_FALSE(popup.LeftButton);
    EXPECT_TRUE(notice->IsActive()) << "until the player has read it";
    EXPECT_EQ(Closes, 0);

    Popups->PressRight();
    // The repeated press must change nothing: claims and closes both stay at one.
    Popups->PressRight();
    EXPECT_EQ(Wall->Claims, 1);
    EXPECT_EQ(Closes, 1);
    EXPECT_FALSE(notice->IsActive());
    EXPECT_THAT(FlyIns->Played,
                ElementsAre(std::pair{Currency::Chip, std::int64_t{200}}, std::pair{Currency::Ticket, std::int64_t{3}},
                            std::pair{Currency::Chip, std::int64_t{1500}}))
        << "the later pairs first, the first one last";
    EXPECT_FALSE(notice->PostCloseTask().IsCompleted()) << "the queue waits for the first pair's fly-in";
    // These two belong to the 200 chips and the tickets. Their landing must not ask for the
    // balance.
    FlyIns->Landings[0].TrySetResult();
    FlyIns->Landings[1].TrySetResult();
    EXPECT_THAT(Requests->Sent, IsEmpty());
    // The third fly-in carries the pair that was first in the queue, 1500 chips. Its landing
    // completes the task after the close and sends the request.
    FlyIns->Landings[2].TrySetResult();
    EXPECT_TRUE(notice->PostCloseTask().IsCompleted());
    EXPECT_THAT(Requests->Sent, ElementsAre("GetChips"));
}

TEST_F(OfferWallNoticeTest, NothingToCollectShowsNoNoticeAndTheQueueGoesOnAtOnce)
{
    // The queue is not empty, so the wall reports an unclaimed reward, but the earned totals hold
    // no chips and a key that does not count towards the text.
    Wall->Queued = {{Currency::Chip, 0}};
    const auto notice = Notice({{"C", 0}, {"X", 40}});
    EXPECT_THAT(Popups->Popups, IsEmpty());
    EXPECT_EQ(Closes, 1);
    EXPECT_FALSE(notice->IsActive());
    EXPECT_EQ(Wall->Claims, 0);
    EXPECT_TRUE(notice->PostCloseTask().IsCompleted());
}

} // namespace
