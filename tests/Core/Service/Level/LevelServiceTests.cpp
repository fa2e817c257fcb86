/*
 * Follows experience and level-ups through the level service, from the calls that report them to
 * the user model, the events and the trackers. The service keeps a before and an after history,
 * whose difference is the delta to present. Updates move the after side, while a level-up fills
 * both. A completed switch into a game or to the login screen empties them, until the service is
 * disposed.
 */
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Fakes/RecordedTransitions.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Level/LevelService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Runtime/Format.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// One object plays both trackers and writes to one list, so the tests can check the order between
// the two as well as the names. The prefix tells which interface was called.
class RecordingTrackers final : public IAppsFlyerTrackService, public IFirebaseTrackService
{
public:
    void TrackEvent(std::string_view name) override { Events.push_back("attribution " + std::string(name)); }
    void TrackLevel(std::string_view name) override { Events.push_back("analytics " + std::string(name)); }
    std::string InviteURL() const override { return {}; }
    Event<std::string>& OnAppsflyerLinkReceived() override { return _links; }
    void TrackEventOnce(std::string_view, std::string_view) override {}
    void TrackPurchase(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void TrackAdMonetization(std::string_view, std::string_view) override {}
    void OnUserAuthenticated(std::string_view, std::string_view, std::string_view) override {}
    void StartFirebase() override {}
    void TrackAdMonetization(std::string_view, std::string_view, std::string_view, double, std::string_view) override {}
    void TrackFirstGameEnd() override {}
    void TrackUserAuth(std::string_view) override {}

    std::vector<std::string> Events;

private:
    Event<std::string> _links;
};

class LevelServiceTest : public LoopTest
{
protected:
    // The service is already built when these values are set, so the starting total of 1000 that
    // the tests expect must be read from the model later, not at construction.
    LevelServiceTest()
    {
        _user->Level = 4;
        _user->TotalExperience = 1000;
    }

    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<RecordingTrackers> _trackers = New<RecordingTrackers>();
    std::shared_ptr<RecordedTransitions> _transitions = New<RecordedTransitions>();
    // The same recorder is passed twice, once for each tracker interface.
    std::shared_ptr<LevelService> _levels = New<LevelService>(_user, _trackers, _trackers, _transitions);
    ExperienceHistory _before, _after;
    // Starts at -1 so that a 0 after a failed query shows that the call itself wrote it.
    std::int64_t _delta = -1;
};

TEST_F(LevelServiceTest, DeltaSpansFromBeforeTheFirstUpdateToTheLast)
{
    EXPECT_FALSE(_levels->TryGetExperienceDelta(_before, _after, _delta));
    EXPECT_EQ(_delta, 0);
    _levels->UpdateExperience(1100, 4, 40, 100, "Acemi", 500);
    // The second update moves only the after side. The before side keeps the 1000 held ahead of
    // the first update, so the delta is 1250 - 1000 = 250, not the 150 between the two updates.
    _levels->UpdateExperience(1250, 4, 70, 250, "Acemi", 500);
    ASSERT_TRUE(_levels->TryGetExperienceDelta(_before, _after, _delta));
    EXPECT_EQ(_before.TotalExperience, 1000);
    EXPECT_EQ(_after.TotalExperience, 1250);
    EXPECT_EQ(_delta, 250);
    // The model holds the values of the latest update, not a sum of both.
    EXPECT_EQ(_user->Exp, 250);
    EXPECT_EQ(_user->RequiredExperience, 500);
    EXPECT_TRUE(_trackers->Events.empty()) << "level 4 is no milestone";
}

TEST_F(LevelServiceTest, LevelUpSeedsBothHistoriesAndRaisesBothEvents)
{
    std::vector<std::string> heard;
    _levels->OnExperienceUpdate().AddForEventLifetime(
        [&](std::int64_t total, std::int32_t level, std::int32_t, std::int64_t, const std::string&) {
            heard.push_back(Format("experience {0} {1}", total, level));
        });
    _levels->OnLevelUp().AddForEventLifetime([&](std::int32_t from, std::int32_t to, std::int64_t prize) {
        heard.push_back(Format("level {0}>{1} {2}", from, to, prize));
    });
    // A prize of 500 and the new level 5, with the total still at 1000. Experience is raised first
    // and already carries level 5, so its listeners hear the new level before the level-up event.
    _levels->OnLevelUpdated(500, 5, "Usta", 0, 800, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"experience 1000 5", "level 4>5 500"}));
    EXPECT_TRUE(_levels->HasLeveledUp());
    // The query succeeds because both histories are filled, but with the same total, so there is a
    // delta and it is 0.
    ASSERT_TRUE(_levels->TryGetExperienceDelta(_before, _after, _delta));
    EXPECT_EQ(_delta, 0);
    EXPECT_TRUE(_trackers->Events.empty()) << "only experience updates report milestones";
}

TEST_F(LevelServiceTest, MilestonesGoToBothTrackers)
{
    // Goes straight from level 4 to 20. The level becomes part of the reported name, and analytics
    // hears it before attribution.
    _levels->UpdateExperience(5000, 20, 1, 10, "Kral", 9000);
    EXPECT_EQ(_trackers->Events, (std::vector<std::string>{"analytics level20_reach", "attribution level20_reach"}));
}

TEST_F(LevelServiceTest, EnteringAGameOrSigningOutEmptiesBothHistories)
{
    _levels->OnLevelUpdated(500, 5, "Usta", 0, 800, 0);
    // The first argument is the context left and the second the one entered. Leaving a game for
    // the menu keeps the level-up, so the menu can still present it.
    _transitions->Completed.Raise(ContextType::Game, ContextType::Menu);
    EXPECT_TRUE(_levels->HasLeveledUp()) << "only entering a game or the login screen clears";
    _transitions->Completed.Raise(ContextType::Menu, ContextType::Game);
    EXPECT_FALSE(_levels->HasLeveledUp());
    EXPECT_FALSE(_levels->TryGetExperienceDelta(_before, _after, _delta));
    // The switch into the game cleared everything, so a new level-up is needed before the login
    // case can prove anything.
    _levels->OnLevelUpdated(500, 6, "Usta", 0, 800, 0);
    _transitions->Completed.Raise(ContextType::Menu, ContextType::Login);
    EXPECT_FALSE(_levels->HasLeveledUp()) << "the next account does not play this one's level-up";
    EXPECT_FALSE(_levels->TryGetExperienceDelta(_before, _after, _delta));
    _levels->Dispose();
    // Reporting level 6 a second time still sets the flag. Dispose only ends the reaction to
    // switches; the service goes on taking updates.
    _levels->OnLevelUpdated(500, 6, "Usta", 0, 800, 0);
    _transitions->Completed.Raise(ContextType::Menu, ContextType::Game);
    EXPECT_TRUE(_levels->HasLeveledUp()) << "disposed, it no longer follows switches";
}

} // namespace
