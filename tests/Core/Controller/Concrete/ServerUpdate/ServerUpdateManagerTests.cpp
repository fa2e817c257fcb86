/*
 * Checks how an announced server restart changes what a lost connection shows: the usual popup
 * before the announced time, the update screen after it. The fixture feeds announcements through
 * the restart model, moves the clock by hand and raises the disconnect itself. The manager's
 * restart flag decides between the two, and the reconnect asked for by the screen clears it.
 */
#include "Core/Contexts/ContextFixture.h"
#include "Core/Controller/Concrete/ServerUpdate/ServerUpdateManager.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Service/Timing/TimerManager.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class ServerUpdateManagerTest : public ContextTest
{
protected:
    ServerUpdateManagerTest()
    {
        MasterBound->Add<ITimerManager>(_timers);
        MasterBound->Add<ServerRestartModel>(_restart);
        _manager = New<ServerUpdateManager>(MasterBound);
        MasterBound->Add<IServerUpdateManager>(_manager);
        Transitions->Switch(ContextInitializerType::Menu, false);
        Settle();
    }

    // Takes the seconds left until the restart as remaining, and the seconds the screen's bar runs
    // as bar.
    void Announce(int remaining, int bar = 5)
    {
        _restart->SetData(bar, remaining);
        Settle();
    }

    // Counts requests for the view, so a second request would be noticed even if one screen
    // remained.
    std::size_t ServerUpdateRequests() const
    {
        return std::ranges::count(Views->Requests, ViewName::ServerUpdate, &FakeViewGenerator::Request::Name);
    }

    std::shared_ptr<TimerManager> _timers = New<TimerManager>();
    std::shared_ptr<ServerRestartModel> _restart = New<ServerRestartModel>();
    std::shared_ptr<ServerUpdateManager> _manager;
};

TEST_F(ServerUpdateManagerTest, TheAnnouncementSpeaksOfWholeMinutesAndAtLeastOne)
{
    // Minutes are rounded down and then raised to at least one: 119 seconds give 1, 120 give 2,
    // and 0 gives 1.
    for (const auto& [seconds, minutes] :
         std::vector<std::pair<int, int>>{{30, 1}, {59, 1}, {60, 1}, {119, 1}, {120, 2}, {0, 1}, {600, 10}})
        EXPECT_EQ(ServerUpdateManager::MinutesUntilUpdate(TimeSpan::FromSeconds(seconds)), minutes) << seconds;

    Announce(90);
    const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Views->Requests.back().Layer, LayerName::TopUI);
    popup->PressRight();
    EXPECT_EQ(Popups->Count(), 0u);
}

TEST_F(ServerUpdateManagerTest, ADropBeforeTheAnnouncedTimeShowsTheUsualPopup)
{
    Announce(3);
    // Clears the announcement's own popup, so the one counted at the end comes from the drop.
    Popups->Dispose();
    AdvanceSeconds(2);
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_FALSE(_manager->IsServerRestart());
    EXPECT_EQ(ServerUpdateRequests(), 0u);
    EXPECT_EQ(Popups->Count(), 1u);
}

TEST_F(ServerUpdateManagerTest, ADropAfterTheAnnouncedTimeShowsTheScreenUntilItsBarIsFull)
{
    Announce(1, 7);
    Popups->Dispose();
    // Three seconds pass the announced one, so the flag is set before the connection drops. Two
    // drops must still lead to one screen.
    AdvanceSeconds(3);
    ASSERT_TRUE(_manager->IsServerRestart());
    Remote->Disconnected.Raise();
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_EQ(Popups->Count(), 0u) << "no disconnected popup during a restart";
    EXPECT_EQ(ServerUpdateRequests(), 1u);
    const auto screen = Views->Last<FakeServerUpdateView>(ViewName::ServerUpdate);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Seconds, 7);

    // The bar is full: the view's own frame asks for the reconnect, which disposes the screen around it.
    screen->Listener->OnServerReconnect();
    EXPECT_TRUE(screen->Disposed);
    EXPECT_FALSE(_manager->IsServerRestart());
    EXPECT_FALSE(_manager->Screen());
    EXPECT_THAT(Remote->Log, testing::Contains("reset"));

    EndCurtainOpen();
    Settle();
    // With the restart over, a new drop no longer asks for the update screen, so the count stays
    // at 1.
    Remote->Disconnected.Raise();
    Settle();
    EXPECT_EQ(ServerUpdateRequests(), 1u);
}

// No time passes between the two announcements, so the flag comes from the second one itself and
// not from the 100 seconds running out.
TEST_F(ServerUpdateManagerTest, ASecondAnnouncementArmsAtOnceAndCountsAgain)
{
    Announce(100);
    EXPECT_FALSE(_manager->IsServerRestart());
    Announce(100);
    EXPECT_TRUE(_manager->IsServerRestart());
    EXPECT_TRUE(_timers->IsRunning(ServerUpdateManager::RestartTimerKey));
}

} // namespace
