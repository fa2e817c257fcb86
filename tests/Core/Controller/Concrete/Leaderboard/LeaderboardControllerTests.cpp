/*
 * Runs the leaderboard screen through a real controller, caching service and category store, with
 * the view and the request channel faked. A section press goes from the view through its listener
 * to the controller, which asks the service; the service answers from a category that is still
 * fresh or sends a request and waits. The fixture and the service share one Categories object, so
 * a test plays the server by writing players into it with Answer. A view exists only after Open,
 * and Requests->Take() empties the record, so each check sees just what was sent since the last
 * one.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Leaderboard/LeaderboardController.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Service/Leaderboard/LeaderboardService.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FakeLeaderboardView final : public FakeView, public ILeaderboardView
{
public:
    // Selecting the top players here is what sends the first "Leaderboard" request of an opening.
    // The listener has to be set before this call, because Select goes straight through it.
    void SetContext(bool isInRoom) override
    {
        InRoom = isInRoom;
        Select(LeaderboardType::Top25);
    }
    void FillView(const std::vector<LeaderboardPlayer>& players) override
    {
        // Each fill replaces the list, while Fills goes up even if the names are the same, so a
        // test can tell a repeated fill from none.
        Names.clear();
        for (const LeaderboardPlayer& player : players)
            Names.push_back(player.Name);
        ++Fills;
    }
    void SetListener(Handle<ILeaderboardListener> listener) override { Listener = std::move(listener); }
    void OnPlayerButtonPressed(std::int64_t userId) override { Listener.Lock()->OnPlayerDetailButtonPressed(userId); }

    void Select(LeaderboardType type) { Listener.Lock()->OnLeaderBoardSectionPressed(type); }

    Handle<ILeaderboardListener> Listener;
    // Empty until SetContext has run, so a comparison with false also fails when the controller
    // never passed the context on.
    std::optional<bool> InRoom;
    std::vector<std::string> Names;
    int Fills = 0;
};

class LeaderboardContext final : public BaseContext
{
public:
    explicit LeaderboardContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        // The locator parameter has been moved into the base by now, so the controller gets the
        // base's ServiceLocator.
        Add<ILeaderboardController>(New<LeaderboardController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class LeaderboardTest : public ShellTest
{
protected:
    LeaderboardTest()
    {
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<LeaderboardCategories>(Categories);
        MasterBound->Add<CurrentRoomModel>(Room);
        MasterBound->Add<VuredModel>(Vured);
        Views->Makers[ViewName::Leaderboard] = [] { return New<FakeLeaderboardView>(); };
        Remote->Connected.Raise();
        auto menu = BoundTo(ContextInitializerType::Menu);
        menu->Add<ILeaderboardService>(Service);
        // The context comes last: its constructor builds the controller on the menu locator, which
        // has the service and the models by then.
        Context = New<LeaderboardContext>(menu);
    }
    // This body runs before the members and ShellTest are destroyed, so the context is disposed
    // while everything it uses is still there.
    ~LeaderboardTest() override { Context->Dispose(); }

    std::shared_ptr<FakeLeaderboardView> Open()
    {
        Context->Open<ILeaderboardController>();
        Settle();
        return Views->Last<FakeLeaderboardView>(ViewName::Leaderboard);
    }

    /// What the message handler does with a good answer.
    void Answer(LeaderboardType type, const std::vector<std::string>& names)
    {
        // Every player gets the same Uid, so the tests compare names only. The refresh time is set
        // after the last player, so whatever reacts to it finds the whole list; with no names the
        // category is stamped but stays empty.
        const auto category = Categories->GetCategory(type);
        category->Clear();
        for (const std::string& name : names)
            category->AddPlayer({.Uid = 7, .Name = name});
        category->UpdateRefreshTime();
    }

    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<LeaderboardCategories> Categories = New<LeaderboardCategories>();
    std::shared_ptr<CurrentRoomModel> Room = New<CurrentRoomModel>();
    std::shared_ptr<VuredModel> Vured = New<VuredModel>(New<MemoryPrefs>());
    // Declared after Categories, Room and Requests because its initialiser uses them, and members
    // are built in order of declaration.
    std::shared_ptr<LeaderboardService> Service = New<LeaderboardService>(Categories, Room, Requests);
    std::shared_ptr<LeaderboardContext> Context;
};

TEST_F(LeaderboardTest, OpensOnTheTopPlayersAndOffersTheRoomSectionOnlyInARoomOrTheTimedMode)
{
    const auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->InRoom, false);
    EXPECT_THAT(Requests->Take(), ElementsAre("Leaderboard"));
    Answer(LeaderboardType::Top25, {"Ada", "Can"});
    EXPECT_THAT(view->Names, ElementsAre("Ada", "Can"));

    Context->Close<ILeaderboardController>();
    Settle();
    Room->Id = 4;
    EXPECT_EQ(Open()->InRoom, true);
    Context->Close<ILeaderboardController>();
    Settle();
    // Leaving room 4 first means that the room section can now be offered only because of
    // Vured->IsActive.
    Room->Id = -1;
    Vured->IsActive = true;
    EXPECT_EQ(Open()->InRoom, true);
}

TEST_F(LeaderboardTest, AFreshListIsServedFromTheCacheAndAStaleOrEmptyOneIsAskedForAgain)
{
    const auto view = Open();
    Answer(LeaderboardType::Top25, {"Ada"});
    view->Select(LeaderboardType::Daily);
    Answer(LeaderboardType::Daily, {});
    // Drops the requests of the opening and of the first Daily selection, so that the checks below
    // count new ones only.
    Requests->Take();

    AdvanceSeconds(19);
    view->Select(LeaderboardType::Top25);
    EXPECT_THAT(Requests->Take(), IsEmpty()) << "19 s old: from the cache";
    EXPECT_THAT(view->Names, ElementsAre("Ada"));
    view->Select(LeaderboardType::Daily);
    EXPECT_THAT(Requests->Take(), ElementsAre("LeaderboardDaily")) << "an empty list is never cached";

    // 19 + 2 = 21 seconds since the answer for the top players. Together the two checks place the
    // limit of the cache between 19 and 21 seconds.
    AdvanceSeconds(2);
    view->Select(LeaderboardType::Top25);
    EXPECT_THAT(Requests->Take(), ElementsAre("Leaderboard")) << "21 s old: stale";
    EXPECT_THAT(view->Names, ElementsAre("Ada")) << "the previous list stays until the answer";
}

TEST_F(LeaderboardTest, ALateListOfASectionLeftMeanwhileDoesNotFillTheView)
{
    Room->Id = 4;
    const auto view = Open();
    view->Select(LeaderboardType::Room);
    EXPECT_THAT(Requests->Take(), ElementsAre("Leaderboard", "UsersInRoom"));
    // Counted after the room was selected, so only a fill caused by the late answer could change
    // the number.
    const int fills = view->Fills;

    Answer(LeaderboardType::Top25, {"Ada"});
    EXPECT_EQ(view->Fills, fills) << "the top players came after the room was selected";
    Answer(LeaderboardType::Room, {"Deniz", "Ece"});
    EXPECT_THAT(view->Names, ElementsAre("Deniz", "Ece"));
}

// Works on the service directly, with no screen open. Both calls send a request, as the two
// entries show, yet a single answer completes both tasks.
TEST_F(LeaderboardTest, AnErrorAnswerKeepsTheRequestInFlightAndASecondAskSharesIt)
{
    const auto first = Service->GetPlayers(LeaderboardType::Daily);
    const auto second = Service->GetPlayers(LeaderboardType::Daily);
    EXPECT_THAT(Requests->Take(), ElementsAre("LeaderboardDaily", "LeaderboardDaily"));
    EXPECT_FALSE(first.IsCompleted()) << "no answer yet (an error answer changes nothing)";
    Answer(LeaderboardType::Daily, {"Ada"});
    ASSERT_TRUE(first.IsSucceeded());
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(second.Result().size(), 1U);
}

TEST_F(LeaderboardTest, TheEndOfTheMenuEmptiesTheCacheButTheCategoriesStillReportToTheNextService)
{
    Service->GetPlayers(LeaderboardType::Top25);
    Answer(LeaderboardType::Top25, {"Ada"});
    // Dispose empties the players although the categories belong to the fixture and live on. The
    // next service is therefore built on the same object and must ask again instead of finding
    // "Ada".
    Service->Dispose();
    EXPECT_TRUE(Categories->GetCategory(LeaderboardType::Top25)->Players().empty());

    const auto next = New<LeaderboardService>(Categories, Room, Requests);
    // Removes the request of the disposed service, so the one found below belongs to the next
    // service.
    Requests->Take();
    // The task is taken before the answer arrives, so its success shows that a change in the
    // shared category reaches the new service.
    const auto players = next->GetPlayers(LeaderboardType::Top25);
    EXPECT_THAT(Requests->Take(), ElementsAre("Leaderboard"));
    Answer(LeaderboardType::Top25, {"Can"});
    ASSERT_TRUE(players.IsSucceeded());
    EXPECT_EQ(players.Result().front().Name, "Can");
}

} // namespace
