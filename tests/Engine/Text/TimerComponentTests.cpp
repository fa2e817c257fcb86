/*
 * Checks a countdown's ticks, its end and its pause, and then how it deals with the app going
 * away. The clock is moved on by AdvanceSeconds, and NotifyPause marks the start and end of the
 * time away. That time must come off once, although frames keep running during it.
 */
#include "Engine/Text/TextWidgetsTest.h"
#include "Engine/Text/TimerComponent.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TextWidgetsTest, ACountdownTicksEachIntervalAndThenEnds)
{
    auto& timer = _view->Add<TimerComponent>();
    std::vector<std::string> heard;
    timer.OnTick.AddForEventLifetime([&](int remaining, int) { heard.push_back(std::to_string(remaining)); });
    timer.OnComplete.AddForEventLifetime([&] { heard.push_back("done"); });
    timer.StartTimer(0);
    // No tick is raised for a countdown of zero.
    EXPECT_EQ(heard, std::vector<std::string>{"done"});
    heard.clear();
    timer.StartTimer(3);
    AdvanceSeconds(3.05);
    EXPECT_EQ(heard, (std::vector<std::string>{"2", "1", "0", "done"}));

    heard.clear();
    timer.StartTimer(5);
    AdvanceSeconds(1.05);
    timer.Pause();
    AdvanceSeconds(3);
    // Pausing after the first tick keeps the 4 while the scene runs on for 3 s.
    EXPECT_EQ(heard, std::vector<std::string>{"4"});
    EXPECT_EQ(timer.RemainingTime(), 4);
}

/// A countdown in a scene that hears the app go away and come back.
class AwayTest : public WidgetTest
{
protected:
    AwayTest() { Platform::Provide<Platform::Application>(application); }

    TemporaryFolder _data;
    // Built after `_data`, because it reads the folder's path, and before the constructor's body,
    // which provides it.
    std::shared_ptr<Platform::Application> application =
        std::make_shared<Platform::Application>(_data.Path(), _data.Path());
    std::shared_ptr<Platform::Node> _node = Platform::Node::Create("countdown");
};

TEST_F(AwayTest, TimeAwayFromTheAppIsTakenOffACountdownOnceWhetherOrNotFramesRanMeanwhile)
{
    auto& timer = _node->Add<TimerComponent>();
    Step();
    timer.StartTimer(30);
    AdvanceSeconds(1.05);
    ASSERT_EQ(timer.RemainingTime(), 29);
    // Minimised: the desktop window still runs frames for 21.7 s.
    application->NotifyPause(true);
    AdvanceSeconds(21.7);
    application->NotifyPause(false);
    // 29 - 21.7 is 7.3, read as 7.
    EXPECT_EQ(timer.RemainingTime(), 7);
    AdvanceSeconds(2.05);
    EXPECT_EQ(timer.RemainingTime(), 5) << "the countdown goes on after the return";

    // A countdown that was stopped before the app went away stays stopped.
    timer.Pause();
    application->NotifyPause(true);
    AdvanceSeconds(3);
    application->NotifyPause(false);
    AdvanceSeconds(2);
    // Time away comes off a paused countdown as well, 5 - 3 = 2; the last 2 s change nothing.
    EXPECT_EQ(timer.RemainingTime(), 2);
}

} // namespace
