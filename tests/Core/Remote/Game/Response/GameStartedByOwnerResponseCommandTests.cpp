/*
 * Checks that the countdown to an owner's new hand is shortened by the time the end-of-hand popup
 * still needs.
 */
#include "Core/Remote/Game/Response/GameStartedByOwnerResponseCommand.h"

#include "HandCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(HandCommandsTest, TheOwnersCountdownLeavesOutWhatTheEndOfHandPopupStillShows)
{
    std::vector<int> countdowns;
    Game->OnGameStartedByOwner.AddForEventLifetime([&](int seconds) { countdowns.push_back(seconds); });
    Receive(MessageText(MessageId::GameStartedByOwner, R"({"countdown":12})"));
    // Before the Ending state the 12 seconds pass unchanged; in it, with 8 left for the popup, 12
    // - 8 = 4 are announced and stored.
    Game->GameState.SetValue(ActiveGameModel::State::Ending);
    Game->RemainingEndGamePopUp = 8;
    Receive(MessageText(MessageId::GameStartedByOwner, R"({"countdown":12})"));
    EXPECT_THAT(countdowns, ElementsAre(12, 4));
    EXPECT_EQ(Game->ServerNewGameCountdown, 4);
}

} // namespace
} // namespace Quadrel::Core::Testing
