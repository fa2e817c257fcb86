/*
 * Checks how the back key, pauses and frames reach their subscribers, and how received messages
 * reach theirs. The fixture writes one word per event into a single log, so a test compares the
 * events and their order at once.
 */
#include "Core/Service/ApplicationEvents/MonoApplicationEventHandler.h"
#include "Core/Service/ApplicationEvents/MonoJSMessageReceiver.h"
#include "Platform/Host/Application.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

class ApplicationEventsTest : public PlatformTest
{
protected:
    ApplicationEventsTest()
    {
        _events->AndroidBack().AddForEventLifetime([this] { _log.push_back("back"); });
        _events->UpdateLoop().AddForEventLifetime([this](float) { _log.push_back("update"); });
        _events->ApplicationPause().AddForEventLifetime(
            [this](bool paused) { _log.push_back(paused ? "paused" : "resumed"); });
    }

    std::shared_ptr<MonoApplicationEventHandler> _events = New<MonoApplicationEventHandler>(App());
    std::vector<std::string> _log;
};

TEST_F(ApplicationEventsTest, TheBackKeyIsRaisedOnceInTheNextFrameBeforeItsUpdate)
{
    App().OnBackKey.Raise();
    // The key press is held back until a frame runs: the first step gives "back" and "update", the
    // second only "update".
    EXPECT_TRUE(_log.empty());
    Step(2);
    EXPECT_THAT(_log, ElementsAre("back", "update", "update"));
}

TEST_F(ApplicationEventsTest, TheTimeSinceStartupIncludesTheBackground)
{
    const float before = _events->RealTimeSinceStartup();
    App().NotifyPause(true);
    // The clock moves while the app is paused, and those 200 seconds have to count.
    _clock->Advance(TimeSpan::FromSeconds(200));
    App().NotifyPause(false);
    EXPECT_THAT(_log, ElementsAre("paused", "resumed"));
    EXPECT_NEAR(_events->RealTimeSinceStartup() - before, 200, 0.01);
}

TEST_F(ApplicationEventsTest, AListenerAddedDuringARaiseHearsTheNextOne)
{
    _events->UpdateLoop().AddForEventLifetime([this](float) {
        // The fixture's handler runs first, so the log holds one entry only in the first frame and
        // the late listener is added just once. It stays silent in that frame and is heard after
        // the second "update".
        if (_log.size() == 1)
            _events->UpdateLoop().AddForEventLifetime([this](float) { _log.push_back("late"); });
    });
    Step(2);
    EXPECT_THAT(_log, ElementsAre("update", "update", "late"));
}

TEST(JSMessageReceiverTest, RaisesEachMessageToItsSubscribersInTheirOrder)
{
    MonoJSMessageReceiver receiver;
    std::vector<std::string> heard;
    receiver.MessageReceive().AddForEventLifetime(
        [&](const std::string& message) { heard.push_back("first " + message); });
    auto second = receiver.MessageReceive().AddUntilRemoved(
        [&](const std::string& message) { heard.push_back("second " + message); });
    receiver.ReceiveMessage("ready");
    second.Reset();
    // An unknown id must leave the remaining subscription alone.
    receiver.MessageReceive().Remove(SubscriptionId{12345});
    receiver.ReceiveMessage("again");
    EXPECT_THAT(heard, ElementsAre("first ready", "second ready", "first again"));
}

} // namespace
