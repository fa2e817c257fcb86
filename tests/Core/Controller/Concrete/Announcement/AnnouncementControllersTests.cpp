/*
 * Follows two gift popups from the announcement in the shared list, through the player's claim, to
 * the coins that fly afterwards. HeldClaim records each claim and returns a task that stays open
 * until the test completes Answer. A granted claim closes the popup and starts a fly-in of the
 * gift's amount. On a failed claim the two part ways: the welcome popup closes and leaves its gift
 * in the list, while the special day popup stays open for another try. The list has to be filled
 * before a popup is asked whether it can show.
 */
#include "Core/Controller/Concrete/Announcement/AnnouncementClaim.h"
#include "Core/Controller/Concrete/Announcement/RepublicDayAnnouncementController.h"
#include "Core/Controller/Concrete/Announcement/WelcomeToNovumController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class RecordedFlyIns final : public ICurrencyAnimationService
{
public:
    // Notes the call and returns a task that no test here completes, so a popup's post-close task
    // stays pending once coins were sent. A completed one together with an empty Played shows that
    // no fly-in began.
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override
    {
        Played.emplace_back(currency, amount);
        return Landed.GetTask();
    }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
    std::vector<std::pair<Currency, std::int64_t>> Played;
    TaskCompletionSource<> Landed;
};

class FakeWelcomeView final : public FakeView, public IWelcomeToNovumView
{
public:
    void SetListener(Handle<IWelcomeToNovumListener> listener) override { Listener = std::move(listener); }
    void Fill(const std::string& message, std::int64_t amount) override
    {
        Message = message;
        Amount = amount;
    }
    // The tests press the claim button by calling this listener, so the popup must have set it by
    // the time its view is up.
    Handle<IWelcomeToNovumListener> Listener;
    // The starting text and the -1 below differ from an empty message and a zero amount, so a view
    // that was never filled cannot pass for one that was filled with nothing.
    std::string Message = "(none)";
    std::int64_t Amount = -1;
};

class FakeSpecialDayView final : public FakeView, public IRepublicDayAnnouncementPopup
{
public:
    void SetListener(Handle<IRepublicDayAnnouncementListener> listener) override { Listener = std::move(listener); }
    void SetAmount(std::int64_t amount) override { Amount = amount; }
    Handle<IRepublicDayAnnouncementListener> Listener;
    std::int64_t Amount = -1;
};

class AnnouncementTest : public ShellTest
{
protected:
    AnnouncementTest()
    {
        // The makers supply views that also implement the popup's own interface, since a plain
        // FakeView could take neither the listener nor the amount. They must be in place before a
        // popup loads its view.
        Views->Makers[ViewName::WelcomeToNovumView] = [] { return New<FakeWelcomeView>(); };
        Views->Makers[ViewName::RepublicDay] = [] { return New<FakeSpecialDayView>(); };
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<Announcements>(List);
        MasterBound->Add<SettingsModel>(Settings);
    }

    // Only the type and the amount vary between tests. Both languages are filled in and the
    // fixture's settings say "en", so the welcome view is expected to show "Welcome" and not the
    // Turkish text.
    template <class T> std::shared_ptr<T> Gift(std::string type, std::int64_t amount)
    {
        auto gift = New<T>();
        gift->Type = std::move(type);
        gift->EventId = "ev-1";
        gift->Token = "tok";
        gift->RewardAmount = amount;
        gift->Messages = {{"tr", "Hoş geldin"}, {"en", "Welcome"}};
        return gift;
    }

    /// Answers the claims when the test says so.
    AnnouncementClaim HeldClaim()
    {
        // Answer is read when a claim is made and not when this function is built, so a test can
        // put in a new source between two claims. The lambda captures the fixture, so no popup may
        // claim after it is gone.
        return [this](const GiftAnnouncementModel& gift) {
            Claimed.push_back(gift.EventId + "/" + gift.Token);
            return Answer.GetTask();
        };
    }

    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
    std::shared_ptr<Announcements> List = New<Announcements>();
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(std::make_shared<MemoryPrefs>(), "en");
    std::vector<std::string> Claimed;
    TaskCompletionSource<bool> Answer;
};

TEST(WelcomeMessage, IsInThePlayersLanguageElseInTurkishElseEmpty)
{
    WelcomeAnnouncementModel both;
    both.Messages = {{"tr", "Merhaba"}, {"en", "Hello"}};
    WelcomeAnnouncementModel turkishOnly;
    turkishOnly.Messages = {{"tr", "Merhaba"}};
    WelcomeAnnouncementModel germanOnly;
    germanOnly.Messages = {{"de", "Hallo"}};
    EXPECT_EQ(WelcomeToNovumController::MessageFor(both, "en"), "Hello");
    EXPECT_EQ(WelcomeToNovumController::MessageFor(turkishOnly, "en"), "Merhaba");
    // An empty language code matches no entry and falls back to Turkish, like a language that is
    // missing. With German alone neither lookup finds anything, and the result is empty rather
    // than the German text.
    EXPECT_EQ(WelcomeToNovumController::MessageFor(both, ""), "Merhaba");
    EXPECT_EQ(WelcomeToNovumController::MessageFor(germanOnly, "en"), "");
}

TEST_F(AnnouncementTest, AWonWelcomeClaimRemovesTheGiftAndClosesBehindItsFlyIn)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<WelcomeAnnouncementModel>("WELCOME_TO_NOVUM", 5'000)});
    const auto popup = New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeWelcomeView>(ViewName::WelcomeToNovumView);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Message, "Welcome");
    EXPECT_EQ(view->Amount, 5'000);

    // The press puts up the overlay and sends the claim at once, before any Settle. The rest hangs
    // on the answer: the overlay goes down, the gift leaves the list, the coins start and the view
    // is unloaded.
    view->Listener->OnClaimButtonPressed();
    EXPECT_TRUE(Loading->IsActive());
    EXPECT_EQ(Claimed, std::vector<std::string>{"ev-1/tok"});
    Answer.TrySetResult(true);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(List->AnnouncementList().empty());
    ASSERT_EQ(FlyIns->Played.size(), 1U);
    EXPECT_EQ(FlyIns->Played[0], std::make_pair(Currency::Chip, std::int64_t{5'000}));
    EXPECT_FALSE(popup->ViewLoaded());
    EXPECT_FALSE(popup->PostCloseTask().IsCompleted()) << "the queue waits for the coins";
}

TEST_F(AnnouncementTest, AFailedWelcomeClaimClosesWithoutCoinsAndKeepsTheGiftForTheNextArrival)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<WelcomeAnnouncementModel>("WELCOME_TO_NOVUM", 5'000)});
    const auto popup = New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    Views->Last<FakeWelcomeView>(ViewName::WelcomeToNovumView)->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(false);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->ViewLoaded()) << "the popup closes";
    EXPECT_TRUE(FlyIns->Played.empty()) << "nothing was granted, so nothing flies";
    EXPECT_TRUE(popup->PostCloseTask().IsCompleted());
    // The gift is still listed, so a new controller is willing to show it. A failed claim must
    // therefore leave no mark on the gift that would make the next popup refuse.
    EXPECT_EQ(List->AnnouncementList().size(), 1U);
    EXPECT_TRUE(New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim())->CanShow());
}

TEST_F(AnnouncementTest, ASpecialDayGiftStaysOpenAfterAFailedClaimAndIsRefusedOnceClaimed)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<RepublicDayAnnouncementModel>("OCTOBER_29", 29'000)});
    const auto locator = BoundTo(ContextInitializerType::Menu);
    const auto popup = New<RepublicDayAnnouncementController>(locator, nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeSpecialDayView>(ViewName::RepublicDay);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Amount, 29'000);

    view->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(false);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(popup->IsActive()) << "the player may try again";
    EXPECT_TRUE(FlyIns->Played.empty());

    // A source keeps its first result, so the old one would answer the second press with false
    // again and setting true on it would change nothing. The new source gives the second claim an
    // open answer.
    Answer = {};
    view->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(true);
    Settle();
    EXPECT_FALSE(popup->ViewLoaded());
    // One entry after two presses: the failed claim sent no coins, and the granted one sent
    // 29'000.
    ASSERT_EQ(FlyIns->Played.size(), 1U);
    EXPECT_EQ(FlyIns->Played[0].second, 29'000);
    // A fresh controller is asked, so the claimed state cannot live in the first popup alone. It
    // has to be kept where both can see it.
    EXPECT_FALSE(New<RepublicDayAnnouncementController>(locator, nullptr, HeldClaim())->CanShow());
}

} // namespace
