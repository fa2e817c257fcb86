/*
 * Checks when the popup with last week's winners is offered and what it remembers after being
 * shown. The controller decides from the lists and end time in LastWeek and from a record in the
 * prefs, and showing it fills the view and saves that end time under the player's id. Models and
 * prefs belong to the fixture, so a later popup sees what an earlier one stored. The last test
 * covers the stored record alone.
 */
#include "Core/Controller/Concrete/Leaderboard/Top25LastWinnersController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25PrefData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Both tasks are complete from the start, so nothing that waits for a currency animation is held
// up.
class NoFlyIns final : public ICurrencyAnimationService
{
public:
    Task<> PlayCurrencyAnimation(Currency, std::int64_t) override { return Task<>::Completed(); }
    Task<> CurrentAnimationsTask() const override { return Task<>::Completed(); }
};

class FakeWinnersView final : public FakeView, public ITop25LastWinnersView
{
public:
    void SetListener(Handle<ITop25LastWinnerListener> listener) override { Listener = std::move(listener); }
    void Fill(const Top25List& tournament, const Top25List&, const Top25List&, const std::string& me) override
    {
        // Only the size of the first list and the player's id are kept, with a missing list
        // counted as 0.
        Filled = std::to_string(tournament ? tournament->size() : 0) + " for " + me;
    }
    Handle<ITop25LastWinnerListener> Listener;
    std::string Filled;
};

class Top25LastWinnersTest : public ShellTest
{
protected:
    Top25LastWinnersTest()
    {
        User->UserId = "42";
        MasterBound->Add<PreviousTop25Model>(LastWeek);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<ICurrencyAnimationService>(New<NoFlyIns>());
        Views->Makers[ViewName::Top25WinnersView] = [] { return New<FakeWinnersView>(); };
    }

    std::shared_ptr<Top25LastWinnersController> Popup()
    {
        // A new controller for each call, so no answer of CanShow can come from state kept in an
        // earlier popup.
        return New<Top25LastWinnersController>(BoundTo(ContextInitializerType::Menu), nullptr,
                                               New<CampaignBase>(CampaignId::TopPlayerAnnouncementCampaign));
    }
    void LastWeekEndedAgo(TimeSpan ago, bool withWinners)
    {
        // Without winners the first two lists exist but are empty, which is a different case from
        // a model that was never filled. The third list is null in both cases, so the popup has to
        // cope with a missing one.
        auto list = std::make_shared<std::vector<Top25ItemModel>>();
        if (withWinners)
            list->push_back({.UserId = 7, .Name = "Ayla", .Score = 12, .Rank = 1});
        // The end lies in the past: with five hours, the week was over five hours ago.
        LastWeek->UpdateValues(list, std::make_shared<std::vector<Top25ItemModel>>(), nullptr,
                               (DateTime::UtcNow() - ago).ToUnixMilliseconds());
    }

    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<PreviousTop25Model> LastWeek = New<PreviousTop25Model>();
    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
};

TEST_F(Top25LastWinnersTest, IsOfferedOncePerWeekAndOnlyWithWinners)
{
    EXPECT_FALSE(Popup()->CanShow()) << "no lists yet";
    LastWeekEndedAgo(TimeSpan::FromHours(5), false);
    EXPECT_FALSE(Popup()->CanShow()) << "empty lists";
    LastWeekEndedAgo(TimeSpan::FromHours(5), true);
    const auto popup = Popup();
    ASSERT_TRUE(popup->CanShow());

    // The task is dropped, and Settle lets the opening finish before the view is looked up.
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeWinnersView>(ViewName::Top25WinnersView);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Filled, "1 for 42");
    // The record holds the end of the week that was shown, not the moment at which the player saw
    // it.
    EXPECT_EQ(Top25PrefData::Load(*Prefs, "42").PrevWeekLastSeen, LastWeek->ExpireTime());
    EXPECT_TRUE(Top25PrefData::Load(*Prefs, "43").PrevWeekLastSeen == 0) << "the record is per player";

    // The press only starts the closing; the view counts as unloaded once things have settled.
    view->Listener->OnClosed();
    Settle();
    EXPECT_FALSE(popup->ViewLoaded());

    // The same week again: the stored end is in the past, so only a newer week's end counts.
    Top25PrefData{.PrevWeekLastSeen = (DateTime::UtcNow() + TimeSpan::FromDays(3)).ToUnixMilliseconds()}.Save(*Prefs,
                                                                                                              "42");
    // LastWeek still has a winner and ended five hours ago, so the stored end, three days ahead,
    // is the only thing that holds the popup back.
    EXPECT_FALSE(Popup()->CanShow()) << "the stored week has not ended yet";
}

// A record that does not parse loads as 0, the same as no record, and the next Save replaces it.
TEST(Top25PrefDataTest, AnUnreadableRecordCountsAsNone)
{
    MemoryPrefs prefs;
    prefs.SetString("42_PreviousWeekLeaderboardShownKey", "not json");
    EXPECT_EQ(Top25PrefData::Load(prefs, "42").PrevWeekLastSeen, 0);
    Top25PrefData{.PrevWeekLastSeen = 1'700'000'000'000}.Save(prefs, "42");
    // The whole text is compared, so renaming the field or changing the key or the spacing fails
    // here. Records already on a player's device depend on that form.
    EXPECT_EQ(prefs.GetString("42_PreviousWeekLeaderboardShownKey", std::nullopt),
              std::optional<std::string>(R"({"PrevWeekLastSeen":1700000000000})"));
    EXPECT_EQ(Top25PrefData::Load(prefs, "42").PrevWeekLastSeen, 1'700'000'000'000);
}

} // namespace
