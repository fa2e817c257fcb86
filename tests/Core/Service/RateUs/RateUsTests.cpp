/*
 * Tests when the rating prompt becomes due, what each answer to it stores or opens, and how the
 * store review falls back to the store page. Wins reach the service through the game model: the
 * winner data is set, the game end event is raised, and the service counts the user's own wins in
 * a row. The last showing and the rating live in the preferences and outlast a service, while the
 * mark that the prompt was shown in this run goes with the service object. The controller tests
 * add a fake view whose listener the test calls in place of a button press.
 */
#include "Core/Controller/Concrete/RateUs/RateUsController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/RateUs/AndroidReviewService.h"
#include "Core/Service/RateUs/RateUsService.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Platform/Sdks/IStoreReview.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class CountedReviews final : public IReviewService
{
public:
    void ShowReview() override { ++Shown; }
    int Shown = 0;
};

/// A store review whose request and launch answer with the errors the test gives.
class ScriptedStoreReview final : public Platform::IStoreReview
{
public:
    void RequestReviewFlow(RequestCallback callback) override
    {
        // The callback runs inside the call, so ShowReview has its outcome when it returns. NoInfo
        // gives the awkward third case: no error, but no review info either.
        callback(RequestError, RequestError || NoInfo ? std::nullopt : std::optional(ReviewInfo{.Handle = "r"}));
    }
    void LaunchReviewFlow(const ReviewInfo&, LaunchCallback callback) override
    {
        // Counted before the answer, so a launch that fails counts too.
        ++Launched;
        callback(LaunchError);
    }
    std::optional<std::string> RequestError, LaunchError;
    bool NoInfo = false;
    int Launched = 0;
};

// Both tasks are already complete, so code that waits for a currency animation goes straight on.
class NoFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency, std::int64_t) override { return Task<>::Completed(); }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
};

class FakeRateUsView final : public FakeView, public IRateUsView
{
public:
    // The listener is kept so that a test can press a button by calling it directly.
    void SetListener(Handle<IRateUsListener> listener) override { Listener = std::move(listener); }
    Handle<IRateUsListener> Listener;
};

class RateUsTest : public ShellTest
{
protected:
    RateUsTest()
    {
        User->UserId = "42";
        Views->Makers[ViewName::RateUs] = [] { return New<FakeRateUsView>(); };
    }

    void EndGameWonBy(std::int64_t uid)
    {
        auto winner = std::make_shared<TablePlayer>();
        winner->UserId = uid;
        // The winner data must be in place before the event is raised: the event carries no
        // arguments, so its listeners have to read the winner from the model.
        Game->LastWinnerData = std::make_shared<WinnerData>(std::nullopt, winner, 1, false, false, false);
        Game->OnGameEnd.Raise();
    }
    void WinInARow(int games)
    {
        for (int game = 0; game < games; ++game)
            EndGameWonBy(42);
    }

    /// Makes the prompt due and shows it; none when it refused. Each call starts a new run of the app.
    std::shared_ptr<RateUsController> ShowPrompt()
    {
        // A new service over the same Prefs acts as a restart of the app: stored answers stay,
        // while the win count and the shown mark start afresh.
        Service = New<RateUsService>(User, Prefs, Reviews, Game);
        Prompts = New<Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>>();
        const auto locator = New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(Prompts));
        locator->Add<IViewGenerator>(Views);
        locator->Add<ICurrencyAnimationService>(New<NoFlyIns>());
        locator->Add<IRateUsService>(Service);
        auto prompt = New<RateUsController>(locator, nullptr, New<CampaignBase>(CampaignId::RateUsCampaign));
        // Before the first win the prompt must not be due. Returning null here makes the caller's
        // ASSERT_TRUE fail, just as a refusal after the three wins does.
        if (prompt->CanShow())
            return nullptr;
        WinInARow(3);
        if (!prompt->CanShow())
            return nullptr;
        // The task of Show is not awaited. Settle runs the pending work instead, so the view and
        // its listener are there when the caller reaches for them.
        prompt->Show().Forget();
        Settle();
        return prompt;
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<CountedReviews> Reviews = New<CountedReviews>();
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<RateUsService> Service = New<RateUsService>(User, Prefs, Reviews, Game);
    std::shared_ptr<Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>> Prompts;
};

TEST_F(RateUsTest, ThreeOwnWinsInARowMakeThePromptDueAndAnotherWinnerStartsTheCountAgain)
{
    // Two wins, a win by user 7 and two more wins leave a series of 2, not 4, so the prompt is not
    // yet due. The next own win makes it 3.
    WinInARow(2);
    EndGameWonBy(7);
    WinInARow(2);
    EXPECT_FALSE(Service->IsAvailable());
    Game->LastWinnerData.reset();
    Game->OnGameEnd.Raise();
    EXPECT_EQ(Service->WinningSeries(), 2) << "a game end without winner data changes nothing";
    WinInARow(1);
    EXPECT_TRUE(Service->IsAvailable());

    // The service is told directly that the prompt was shown; three further wins would otherwise
    // make it due again.
    Service->OnShown();
    WinInARow(3);
    EXPECT_FALSE(Service->IsAvailable()) << "once shown, never again in this run";
}

TEST_F(RateUsTest, LaterKeepsThePromptAwayForSevenWholeDaysAndARatingForGood)
{
    struct Case
    {
        TimeSpan Ago;
        bool Rated;
        bool Available;
    };
    // Taken once, so that the ages of all cases count back from the same instant.
    const DateTime now = DateTime::UtcNow();
    // 6 days and 23 hours are 167 h, one short of the 168 h needed; exactly 7 days are enough. The
    // last case is well past the wait at 30 days, and there the rating alone keeps the prompt
    // away.
    for (const Case& c : {Case{TimeSpan::FromHours(6 * 24 + 23), false, false},
                          Case{TimeSpan::FromDays(7), false, true}, Case{TimeSpan::FromDays(30), true, false}}) {
        // Each case has its own preferences, filled before the service is made. The three wins
        // below then meet the winning condition, which leaves age and rating to decide.
        const auto prefs = std::make_shared<MemoryPrefs>();
        prefs->SetLong(RateUsService::LastSeenKey, (now - c.Ago).ToUnixSeconds());
        prefs->SetBool(RateUsService::IsUserRatedKey, c.Rated);
        const auto service = New<RateUsService>(User, prefs, Reviews, Game);
        WinInARow(3);
        EXPECT_EQ(service->IsAvailable(), c.Available) << c.Ago.TotalHours() << " h ago, rated " << c.Rated;
    }
}

TEST_F(RateUsTest, HighRatingsOpenTheReviewAndLowOnesTheFeedbackFormOnlyWhenTheServerAsks)
{
    struct Case
    {
        int Stars;
        bool RateUsActive;
        RateUsClickedResult Result;
    };
    // The line runs between 3 and 4 stars while the server flag is on. With the flag off even 2
    // stars lead to the review.
    for (const Case& c : {Case{5, true, RateUsClickedResult::Review}, Case{4, true, RateUsClickedResult::Review},
                          Case{3, true, RateUsClickedResult::Feedback}, Case{1, true, RateUsClickedResult::Feedback},
                          Case{2, false, RateUsClickedResult::Review}}) {
        User->IsRateUsActive = c.RateUsActive;
        int feedbackAsked = 0;
        // Declared after the counter its handler refers to, so at the end of each pass the
        // subscription is destroyed first.
        const auto subscription = Service->OnFeedbackRequested().AddUntilRemoved([&] { ++feedbackAsked; });
        // Asking for the result is not a plain query: for a low rating GetResult itself raises the
        // feedback event, once.
        EXPECT_EQ(Service->GetResult(c.Stars), c.Result) << c.Stars << " stars";
        EXPECT_EQ(feedbackAsked, c.Result == RateUsClickedResult::Feedback ? 1 : 0);
    }
}

TEST_F(RateUsTest, ARatingEndsThePromptForGoodAndAHighOneOpensTheReview)
{
    const auto prompt = ShowPrompt();
    ASSERT_TRUE(prompt);
    // ShowPrompt won three games to get here, so showing the prompt must have set the series back
    // to zero.
    EXPECT_EQ(Service->WinningSeries(), 0);
    Views->Last<FakeRateUsView>(ViewName::RateUs)->Listener->OnRateUsButtonClicked(5);
    Settle();
    EXPECT_EQ(Reviews->Shown, 1);
    EXPECT_TRUE(Prefs->GetBool(RateUsService::IsUserRatedKey, false));
    // A rating writes no time of last showing. The rated flag keeps the prompt away, not the
    // seven-day wait.
    EXPECT_EQ(Prefs->GetLong(RateUsService::LastSeenKey, 0), 0);
    EXPECT_FALSE(prompt->ViewLoaded());
}

TEST_F(RateUsTest, LaterPutsThePromptOffAndSoDoesTheBackKey)
{
    for (const bool byBack : {false, true}) {
        // Without this the time stored by the first pass would hold the prompt back for seven
        // days, and ShowPrompt would return null in the second pass.
        Prefs->DeleteAll();
        const auto prompt = ShowPrompt();
        ASSERT_TRUE(prompt);
        if (byBack)
            prompt->OnAndroidBack();
        else
            Views->Last<FakeRateUsView>(ViewName::RateUs)->Listener->OnLaterButtonClicked();
        Settle();
        EXPECT_FALSE(prompt->ViewLoaded());
        EXPECT_EQ(Prefs->GetLong(RateUsService::LastSeenKey, 0), DateTime::UtcNow().ToUnixSeconds());
        EXPECT_FALSE(Prefs->GetBool(RateUsService::IsUserRatedKey, false));
        EXPECT_EQ(Reviews->Shown, 0);
    }
}

TEST(StoreReview, EveryFailureFallsBackToTheStorePageAndASoundFlowLaunches)
{
    const auto review = New<ScriptedStoreReview>();
    int storePages = 0;
    AndroidReviewService service(review, [&] { ++storePages; });
    service.ShowReview();
    EXPECT_EQ(review->Launched, 1);
    EXPECT_EQ(storePages, 0);
    // The launch is tried and fails, so launches go to 2 and store pages to 1. The failed request
    // and the missing info that follow add one store page each, 3 in all, and no launch.
    review->LaunchError = "ReviewFailed";
    service.ShowReview();
    review->RequestError = "PlayStoreNotFound";
    service.ShowReview();
    // The request error is cleared so that the missing info is the sole reason for the fallback.
    review->RequestError.reset();
    review->NoInfo = true;
    service.ShowReview();
    EXPECT_EQ(review->Launched, 2) << "a failed request or a missing review info launches nothing";
    EXPECT_EQ(storePages, 3);
    // With no store review object at all, the service goes to the store page directly, which makes
    // the fourth.
    AndroidReviewService withoutStore(nullptr, [&] { ++storePages; });
    withoutStore.ShowReview();
    EXPECT_EQ(storePages, 4);
}

} // namespace
