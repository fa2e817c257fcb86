/*
 * Tests the weekly top list screen against a clock that the tests move themselves. The controller
 * reads two models, this week's and last week's; Answer fills one of them as a reply would, and
 * the faked view writes down each tab it is told to open. What matters is when a request goes out:
 * on opening with old lists, on choosing last week, and shortly after the shown week ends. A test
 * has to open the screen first, then answer, then advance the time.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Controller/Concrete/Leaderboard/Top25Controller.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FakeTop25View final : public FakeView, public ITop25View
{
public:
    void SetListener(Handle<ITop25Listener> listener) override { Listener = std::move(listener); }
    void OpenCurrentWeekTab(const Top25List& tournament, const Top25List&, const Top25List&, std::int64_t,
                            const std::string& me) override
    {
        // Keeps the size of the first list and the player's id, and counts a missing list as 0:
        // three items for player 42 give "this week 3 42".
        Opened.push_back("this week " + std::to_string(tournament ? tournament->size() : 0) + " " + me);
    }
    void OpenPrevWeekTab(const Top25List&, const Top25List&, const Top25List&, const std::string&) override
    {
        Opened.push_back("last week");
    }
    void OpenRulesTab() override { Opened.push_back("rules"); }

    // Returns an owning pointer, so the listener stays alive for the length of a call made on the
    // result.
    std::shared_ptr<ITop25Listener> Listening() const { return Listener.Lock(); }

    Handle<ITop25Listener> Listener;
    std::vector<std::string> Opened;
};

class Top25Context final : public BaseContext
{
public:
    explicit Top25Context(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<ITop25Controller>(New<Top25Controller>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override { return Task<>::Completed(); }
};

class Top25Test : public ShellTest
{
protected:
    Top25Test()
    {
        // This id comes back as the last word of the "this week" entries.
        User->UserId = "42";
        MasterBound->Add<Top25Model>(ThisWeek);
        MasterBound->Add<PreviousTop25Model>(LastWeek);
        MasterBound->Add<IRequestService>(Requests);
        MasterBound->Add<UserModel>(User);
        Views->Makers[ViewName::Top25View] = [] { return New<FakeTop25View>(); };
        Remote->Connected.Raise();
        Context = New<Top25Context>(BoundTo(ContextInitializerType::Menu));
    }
    ~Top25Test() override { Context->Dispose(); }

    std::shared_ptr<FakeTop25View> Open()
    {
        Context->Open<ITop25Controller>();
        Settle();
        // Each opening makes a new view, so Opened starts empty after a Close and Open.
        return Views->Last<FakeTop25View>(ViewName::Top25View);
    }
    void Close()
    {
        Context->Close<ITop25Controller>();
        Settle();
    }
    /// What the handler of a reply does; the week ends `ends` from now.
    static void Answer(WeeklyTop25Model& model, TimeSpan ends)
    {
        // One list of three default items serves for all three arguments, as the tests look only
        // at its size. The end is passed as UTC milliseconds, and a negative span such as -5
        // seconds gives a week that is already over.
        const auto list = std::make_shared<std::vector<Top25ItemModel>>(3);
        model.UpdateValues(list, list, list, (DateTime::UtcNow() + ends).ToUnixMilliseconds());
    }

    std::shared_ptr<Top25Model> ThisWeek = New<Top25Model>();
    std::shared_ptr<PreviousTop25Model> LastWeek = New<PreviousTop25Model>();
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<Top25Context> Context;
};

TEST_F(Top25Test, ThisWeeksListsAreAskedForOnlyWhenStaleAndLastWeeksOnlyAfterTheirWeek)
{
    auto view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(Requests->Take(), ElementsAre("WeeklyLeaderboard"));
    Answer(*ThisWeek, TimeSpan::FromDays(2));
    // A single entry: the tab was not opened with empty lists while the request was under way.
    EXPECT_THAT(view->Opened, ElementsAre("this week 3 42"));

    view->Listening()->OnTabSelected(1);
    EXPECT_THAT(Requests->Take(), ElementsAre("PreviousWeekLeaderboard"));
    // Last week's lists end five days from now, and until then they are not asked for again,
    // however old they get.
    Answer(*LastWeek, TimeSpan::FromDays(5));
    view->Listening()->OnTabSelected(1);
    view->Listening()->OnTabSelected(2);
    EXPECT_THAT(Requests->Take(), IsEmpty()) << "the same tab and the rules ask for nothing";
    Close();

    AdvanceSeconds(20);
    view = Open();
    view->Listening()->OnTabSelected(1);
    EXPECT_THAT(Requests->Take(), IsEmpty()) << "20 s: this week still fresh; last week not over";
    EXPECT_THAT(view->Opened, ElementsAre("this week 3 42", "last week"));
    Close();

    // 20 + 11 = 31 seconds since this week's answer. At 20 seconds nothing was sent, so the limit
    // lies between the two.
    AdvanceSeconds(11);
    Open();
    EXPECT_THAT(Requests->Take(), ElementsAre("WeeklyLeaderboard")) << "31 s: stale";
}

TEST_F(Top25Test, AWeekThatIsAlreadyOverStartsNoRefreshAndSoNoEndlessRequests)
{
    Open();
    Requests->Take();
    Answer(*ThisWeek, TimeSpan::FromSeconds(-5));
    // IsRefreshPending is read on the concrete controller, hence the cast from the registered
    // interface.
    const auto controller = As<Top25Controller>(Context->Find(typeid(ITop25Controller)));
    EXPECT_FALSE(controller->IsRefreshPending());
    // Steps are run before and after the clock moves, to catch both an immediate refresh and a
    // delayed one. Three seconds is longer than the two-second delay that a running week has after
    // its end.
    Step(10);
    AdvanceSeconds(3);
    Step(10);
    EXPECT_THAT(Requests->Take(), IsEmpty());
}

TEST_F(Top25Test, TheEndOfTheShownWeekAsksForItsListsAgain)
{
    Open();
    Requests->Take();
    Answer(*ThisWeek, TimeSpan::FromSeconds(10));
    // The week ends at 10 seconds. At 11 the delay of two seconds has not passed; at 13 it has.
    // The lists are then only 13 seconds old and not yet stale, so it is the end of the week that
    // sends the request.
    AdvanceSeconds(11);
    EXPECT_THAT(Requests->Take(), IsEmpty()) << "two seconds after the end, not before";
    AdvanceSeconds(2);
    EXPECT_THAT(Requests->Take(), ElementsAre("WeeklyLeaderboard"));
}

} // namespace
