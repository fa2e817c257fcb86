/*
 * Drives an interstitial service through a scripted ad source, in-memory prefs and a session whose
 * game count the tests raise by hand. A show needs a placement whose rules hold, enough games in
 * the session, a game start since the last attempt, some of the daily limit left and a ready ad.
 * The remaining limit is kept in prefs, so it outlives the service object, and tests read it back
 * there. The fixture's clock is moved forward to end the daily window.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/IAdService.h"
#include "Core/Service/Interstitial/InterstitialAdService.h"
#include "Core/Service/Session/SessionService.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

using PlacementType = InterstitialPlacement::PlacementType;

/// An ad service with an interstitial ready or not; a show keeps its closed callback for the test to call.
class ScriptedInterstitials final : public IAdService
{
public:
    // Only the show, its readiness and its closed callback matter to these tests; the other
    // overrides do nothing or return null results.
    void OnUserAuthenticated(const std::string&, const std::string&) override {}
    bool ShowInterstitial(std::function<void()> onClosed) override
    {
        // A refused show neither counts nor takes the callback, so whoever asked has to finish the
        // flow without it.
        if (!Ready)
            return false;
        ++Shown;
        // The callback stays here until the next accepted show replaces it. Calling it does not
        // clear it, so a test can close the same ad twice.
        OnClosed = std::move(onClosed);
        return true;
    }
    bool CanShowInterstitial() override { return Ready; }
    Task<ErrorPtr> RequestAdStatusAsync() override { return Task<ErrorPtr>::FromResult(nullptr); }
    QueueableEventPtr GetAdStatusEvent() override { return nullptr; }

    bool Ready = true;
    int Shown = 0;
    std::function<void()> OnClosed;
};

class InterstitialAdServiceTest : public LoopTest
{
protected:
    // The body runs after the members below are built, so the user already exists. 5000 chips pass
    // the default rule of at least 1000.
    InterstitialAdServiceTest() { _user->SetChips(5000); }

    // The default rules may name ChipsAtLeast before its declaration because default arguments of
    // members see the whole class.
    static InterstitialPlacement Lobby(std::int32_t limit, std::int32_t frequency,
                                       std::vector<RuleSet> rules = {ChipsAtLeast(1000)})
    {
        return {.Type = PlacementType::Lobby,
                .Config = {.DisplayLimit = limit, .FrequencyByGame = frequency},
                .Rules = std::move(rules)};
    }
    static RuleSet ChipsAtLeast(std::int32_t value)
    {
        return {.CompareValue = value,
                .CompareTarget = CompareTargetEnum::Chip,
                .CompareRelation = CompareRelationEnum::GreaterThanEqual};
    }
    /// Plays one more game of the session and tries the lobby interstitial after it.
    bool AfterAGame()
    {
        // The game start must be marked before the try, since an attempt uses it up and a second
        // try without a new one is refused.
        _session->IncrementGameCount();
        _service->SetPlayerSeenGameStart();
        return _service->TryDisplayInterstitial(PlacementType::Lobby);
    }
    std::int32_t StoredLimit() const
    {
        // The default of -99 tells a key that was never stored from a limit that has run down to
        // 0.
        return _prefs->GetInt(InterstitialAdService::KeyOf(PlacementType::Lobby, "DAILY_DISPLAY_LIMIT"), -99);
    }

    // Members are built in the order declared, so the prefs, user, ads and session must stay above
    // the service that takes them.
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<ScriptedInterstitials> _ads = New<ScriptedInterstitials>();
    std::shared_ptr<SessionService> _session = New<SessionService>(_prefs, _user);
    std::shared_ptr<InterstitialAdService> _service = New<InterstitialAdService>(_prefs, _user, _ads, _session);
};

TEST_F(InterstitialAdServiceTest, TheFrequencyCountsGamesFromTheThirdOfTheSession)
{
    // The first two games never show. Counting game 3 as the first, frequency 2 shows on each
    // second count: game 4 is count 2 and game 6 is count 4. A frequency of -1 behaves like 1, and
    // 0 turns the placement off.
    const std::vector<std::pair<std::int32_t, std::vector<bool>>> cases = {
        // Shown after games 1, 2, 3, 4, 5, 6.
        {1, {false, false, true, true, true, true}},
        {2, {false, false, false, true, false, true}},
        {-1, {false, false, true, true, true, true}},
        {0, {false, false, false, false, false, false}},
    };
    for (const auto& [frequency, expected] : cases) {
        // Each case needs a new session to start again at game 0, and new prefs so that no stored
        // limit carries over from the case before.
        _session = New<SessionService>(New<MemoryPrefs>(), _user);
        _prefs = New<MemoryPrefs>();
        _service = New<InterstitialAdService>(_prefs, _user, _ads, _session);
        // A limit of 100 is far above six games, so only the frequency can decide the outcome.
        _service->LoadInterstitials({Lobby(100, frequency)});
        std::vector<bool> shown;
        for (std::size_t game = 0; game < expected.size(); ++game)
            shown.push_back(AfterAGame());
        EXPECT_EQ(shown, expected) << "frequency " << frequency;
    }
}

TEST_F(InterstitialAdServiceTest, TheDailyLimitHoldsAcrossConfigurationsUntilTheWindowEnds)
{
    _service->LoadInterstitials({Lobby(3, -1)});
    // Two games pass without a try, which makes the first AfterAGame below the third game of the
    // session.
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    for (int show = 0; show < 3; ++show)
        EXPECT_TRUE(AfterAGame());
    // Three shows take the stored limit from 3 through 2 and 1 to 0, and a placement with nothing
    // left no longer counts as having rules.
    EXPECT_EQ(StoredLimit(), 0);
    EXPECT_FALSE(_service->HasInterstitialRulesExists());

    // The same day, from a fresh start: the stored count wins over the server's.
    _service = New<InterstitialAdService>(_prefs, _user, _ads, _session);
    _service->LoadInterstitials({Lobby(3, -1)});
    EXPECT_FALSE(_service->HasInterstitialRulesExists());

    // After 86400 seconds the window is over, so the next load takes the server's 3 again in place
    // of the stored 0.
    AdvanceSeconds(24 * 60 * 60);
    _service->LoadInterstitials({Lobby(3, -1)});
    EXPECT_TRUE(_service->HasInterstitialRulesExists());
    EXPECT_EQ(StoredLimit(), 3);
    // The ad source outlives both services, so this total also proves that loading by itself shows
    // nothing.
    EXPECT_EQ(_ads->Shown, 3);
}

TEST_F(InterstitialAdServiceTest, AStoredCountWithinTheWindowReplacesTheServers)
{
    _service->LoadInterstitials({Lobby(2, -1)});
    // Neither the larger limit nor the same placement listed twice raises the 2 stored by the
    // first load, so the third try below fails.
    _service->LoadInterstitials({Lobby(5, -1), Lobby(9, -1)});
    EXPECT_EQ(StoredLimit(), 2);
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    EXPECT_TRUE(AfterAGame());
    EXPECT_TRUE(AfterAGame());
    EXPECT_FALSE(AfterAGame());
}

TEST_F(InterstitialAdServiceTest, OneAttemptPerGameStartAndNoneWithoutRulesOrAReadyAd)
{
    _service->LoadInterstitials({Lobby(10, -1)});
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    EXPECT_TRUE(AfterAGame());
    EXPECT_FALSE(_service->TryDisplayInterstitial(PlacementType::Lobby)) << "no game started since";
    EXPECT_TRUE(_service->CanShowInterstitial(PlacementType::Lobby)) << "asking does not need a game start";

    // 999 just misses the rule and 1000 just meets it, so the second refusal can come only from
    // the ad not being ready.
    _user->SetChips(999);
    EXPECT_FALSE(AfterAGame());
    _user->SetChips(1000);
    _ads->Ready = false;
    EXPECT_FALSE(AfterAGame());
    EXPECT_EQ(StoredLimit(), 9) << "a failed show counts nothing";

    // Chips and ad are both in order again, which leaves the empty rule list as the only reason to
    // refuse.
    _service->LoadInterstitials({Lobby(10, -1, {})});
    _ads->Ready = true;
    EXPECT_FALSE(AfterAGame()) << "a placement without rules never shows";
}

TEST_F(InterstitialAdServiceTest, AShownAdRaisesClosedAndAPlainShowRunsItsCallbackOnceEitherWay)
{
    _service->LoadInterstitials({Lobby(10, -1)});
    _session->IncrementGameCount();
    _session->IncrementGameCount();
    int closed = 0;
    _service->OnAdClosed().AddForEventLifetime([&] { ++closed; });
    ASSERT_TRUE(AfterAGame());
    // The fake never closes an ad on its own; this call stands for the player closing it.
    _ads->OnClosed();
    EXPECT_EQ(closed, 1);

    int completed = 0;
    _service->ShowInterstitial([&] { ++completed; });
    // The second close must not run the callback again, so the count stays at 1. The refused show
    // that follows never hands over a callback to the fake, yet completes at once and brings the
    // count to 2.
    _ads->OnClosed();
    _ads->OnClosed();
    _ads->Ready = false;
    _service->ShowInterstitial([&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

} // namespace
