/*
 * Checks that going double and showing the indicator are announced for a seat that exists and a
 * message that succeeded, and not otherwise.
 */
#include "Core/Remote/Game/Response/GoToDoubleResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(HandCommandsTest, GoingDoubleAndShowingTheIndicatorNeedASeatedPlayerAndSuccess)
{
    Deal();
    std::vector<std::string> events;
    Game->OnPlayerGoingDouble.AddForEventLifetime([&](int seat) { events.push_back(Format("double {0}", seat)); });
    Game->OnTrumpShowed.AddForEventLifetime([&](int seat) { events.push_back(Format("indicator {0}", seat)); });
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":0})"));
    // Seat 3 is refused by its resultCode, and seat 9 does not exist at a table of four.
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":3,"resultCode":1})"));
    Receive(MessageText(MessageId::GoToDouble, R"({"pos":9})"));
    Receive(MessageText(MessageId::Trump, R"({"pos":2})"));
    Receive(MessageText(MessageId::Trump, R"({"pos":1,"resultCode":4})"));
    EXPECT_THAT(events, ElementsAre("double 0", "indicator 2"));
    // Seat 0 is the user's, so the flag follows from the first message.
    EXPECT_TRUE(Game->AmIGoingDouble);
}

} // namespace
} // namespace Quadrel::Core::Testing
