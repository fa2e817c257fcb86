/*
 * Covers two queues that show one item at a time: the info bar, whose controller gives the view
 * its next text once the view reports the last one done, and the currency animation service, which
 * plays fly-ins through an animator. The fake view and the held currency animations do not finish
 * by themselves, so a test decides when a step ends by calling OnMessageShowed or FinishAll. The
 * fly-in tests also follow the task shared by a burst, the requests sent when it ends, and the VIP
 * points that wait until an animator is set.
 */
#include "Core/Controller/Concrete/Game/InfoBar/InfoBarController.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/CurrencyAnimationService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/Handle.h"
#include "TablePopupFakes.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using namespace Quadrel::Core::Testing::Popups;

namespace {

class FakeInfoBarView final : public FakeView, public IInfoBarView
{
public:
    void Initialize() override { Initialized = true; }
    void SetListener(Handle<IInfoBarListener> listener) override { Listener = std::move(listener); }
    // Records the text without reporting it as finished, so the bar stays busy until the test
    // calls OnMessageShowed.
    void ShowMessage(const std::string& message) override { OnScreen.push_back(message); }

    Handle<IInfoBarListener> Listener;
    std::vector<std::string> OnScreen;
    bool Initialized = false;
};

class InfoBarTest : public ShellTest
{
protected:
    InfoBarTest()
    {
        MasterBound->Add<InfoBarModel>(Model);
        Views->Makers[ViewName::InfoBar] = [] { return New<FakeInfoBarView>(); };
    }

    std::shared_ptr<InfoBarModel> Model = New<InfoBarModel>();
};

TEST_F(InfoBarTest, TextsFollowOneAnotherInTheirOrderAndNoneIsDropped)
{
    // Added before the controller exists, so the model has to hold the text until there is a view
    // for it.
    Model->AddMessage("before the bar");
    const auto controller = New<InfoBarController>(MasterBound, nullptr);
    static_cast<void>(controller->Show());
    Settle();
    const auto view = Views->Last<FakeInfoBarView>(ViewName::InfoBar);
    ASSERT_TRUE(view && view->Initialized);
    // Opening the bar does not put the waiting text on screen by itself; it appears once further
    // messages are added.
    EXPECT_TRUE(view->OnScreen.empty());

    Model->AddMessage("Ayşe joined");
    Model->AddMessage("Your turn");
    EXPECT_EQ(view->OnScreen, std::vector<std::string>{"before the bar"});
    view->Listener->OnMessageShowed();
    view->Listener->OnMessageShowed();
    EXPECT_EQ(view->OnScreen, (std::vector<std::string>{"before the bar", "Ayşe joined", "Your turn"}));
    // This third report is for "Your turn"; with nothing left to show, the bar stops being busy.
    view->Listener->OnMessageShowed();
    EXPECT_FALSE(controller->IsViewBusy());
    controller->Dispose();
}

/// An animator whose animations end when the test says so.
class HeldAnimator final : public ICurrencyAnimator
{
public:
    // The log is written at the start and the returned task stays open until FinishAll, so Log
    // tells which animations have begun, not which have ended.
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Log.push_back(Format("{0} {1}", EnumName(currency), amount));
        return Pending.emplace_back().GetTask();
    }
    // Completes at once, unlike the currency animation. A -1 in the log means that no earlier
    // progress was passed.
    Task<bool> PlayVipAnimation(std::optional<VipProgress>, std::optional<VipProgress> prev, UserVipInfo,
                                std::int64_t amount) override
    {
        Log.push_back(Format("Vip {0} from {1}", amount, prev ? prev->CurrentValue : -1));
        return Task<bool>::FromResult(true);
    }
    Task<bool> ShowVipLevelUpAnimation(UserVipInfo) override
    {
        Log.push_back("VipLevelUp");
        return Task<bool>::FromResult(true);
    }
    void FinishAll()
    {
        // The list is swapped out first, because finishing one animation can make the service
        // start the next at once, which adds to Pending during the loop. Such new entries wait for
        // the next FinishAll.
        for (auto& pending : std::exchange(Pending, {}))
            pending.TrySetResult();
    }

    std::vector<std::string> Log;
    std::vector<TaskCompletionSource<>> Pending;
};

class FlyInTest : public ShellTest
{
protected:
    // The order of these fields matters: Requests, Timing, Rooms and Vip are used by the
    // initialisers of the services below them.
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<TweenTimingManager> Timing = New<TweenTimingManager>();
    std::shared_ptr<RoomsService> Rooms = New<RoomsService>(Requests, Remote, Timing, New<UserModel>());
    std::shared_ptr<FakeVipService> Vip = New<FakeVipService>();
    std::shared_ptr<CurrencyAnimationService> Service = New<CurrencyAnimationService>(Vip, Requests, Rooms);
    std::shared_ptr<HeldAnimator> Animator = New<HeldAnimator>();
};

TEST_F(FlyInTest, ABurstSharesOneTaskThatEndsAfterTheLastAnimationThenTheFiguresAreAskedFor)
{
    Service->SetAnimator(Animator);
    const Task<> first = Service->PlayCurrencyAnimation(Currency::Chip, 100);
    const Task<> second = Service->PlayCurrencyAnimation(Currency::Ticket, 2);
    // Both calls get the same task, though just the first animation has begun; the tickets wait
    // until the chips have landed.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Animator->Log, std::vector<std::string>{"Chip 100"});
    Animator->FinishAll();
    EXPECT_EQ(Animator->Log, (std::vector<std::string>{"Chip 100", "Ticket 2"}));
    EXPECT_FALSE(first.IsCompleted());
    // Empties the record, so the list taken below holds just what was sent from the end of the
    // last animation on.
    Requests->Take();
    Animator->FinishAll();
    Settle();
    EXPECT_TRUE(first.IsCompleted());
    const auto sent = Requests->Take();
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 2),
              (std::vector<std::string>{"GetChips", "GetRooms"}));
    EXPECT_TRUE(Service->CurrentAnimationsTask().IsCompleted());
    // A finished burst is not reused: the next animation gets a new task.
    EXPECT_NE(Service->PlayCurrencyAnimation(Currency::Chip, 1), first);
}

TEST_F(FlyInTest, VipPointsWaitForAnAnimatorAndAreTheServicesRunningTotalNotASum)
{
    // The service's consumable points already hold every addition not shown yet: 10, then 30 in all.
    Vip->Consumable = 10;
    Vip->Progress.Raise(UserVipInfo{}, false, VipProgress{.CurrentValue = 5}, VipProgress{.CurrentValue = 15});
    Vip->Consumable = 30;
    Vip->Progress.Raise(UserVipInfo{}, true, VipProgress{.CurrentValue = 15}, VipProgress{.CurrentValue = 35});
    Settle();
    // Adding up the two readings would give 40 instead of 30.
    EXPECT_EQ(Service->PendingVipPoints(), 30);

    Service->SetAnimator(Animator);
    Settle();
    ASSERT_FALSE(Animator->Log.empty());
    // The animation starts from 5, the progress before the first raise, and not from 15, the
    // progress before the second.
    EXPECT_EQ(Animator->Log.front(), "Vip 30 from 5");
    EXPECT_EQ(Animator->Log.back(), "VipLevelUp");
    EXPECT_EQ(Service->PendingVipPoints(), 0);
}

} // namespace
