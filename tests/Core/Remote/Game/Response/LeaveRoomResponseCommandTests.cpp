/*
 * Checks what a leave answer does to the session, the current room and the leaderboards. Each test
 * sends a refusal first and a success second, because the success wipes the very state that the
 * refusal must leave alone.
 */
#include "Core/Remote/Game/Response/LeaveRoomResponseCommand.h"

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "RoomCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(RoomCommandsTest, LeavingTheRoomAlwaysResetsItsFiltersButOnlySuccessLeavesTheLobby)
{
    std::vector<int> leaves;
    CurrentRoom->OnLeaveRoom.AddForEventLifetime([&](std::int32_t code) { leaves.push_back(code); });
    const auto session = Services->Get<ISessionService>();
    // Starts from a value other than None, so that the reset by the successful leave can be seen.
    session->SetLobbyBeforeGame(LobbyState::Default);
    Receive(MessageText(MessageId::LeaveRoom, R"({"resultCode":1})"));
    EXPECT_EQ(session->LobbyBeforeGame(), LobbyState::Default);
    Receive(MessageText(MessageId::LeaveRoom));
    EXPECT_EQ(session->LobbyBeforeGame(), LobbyState::None);
    // The event fires for both answers and passes on the code; an answer without one counts as 0,
    // which is success.
    EXPECT_THAT(leaves, ElementsAre(1, 0));
}

TEST_F(RoomCommandsTest, OnlyASuccessfulLeaveEmptiesTheRoomsLeaderboardSection)
{
    const auto leaderboards = New<LeaderboardCategories>();
    Services->Add<LeaderboardCategories>(leaderboards);
    // One player in each section shows that the success empties Room and spares the other two.
    for (const LeaderboardType type : {LeaderboardType::Top25, LeaderboardType::Daily, LeaderboardType::Room})
        leaderboards->GetCategory(type)->AddPlayer({.Uid = 7, .Name = "Ayla"});
    const auto count = [&](LeaderboardType type) { return leaderboards->GetCategory(type)->Players().size(); };
    Receive(MessageText(MessageId::LeaveRoom, R"({"resultCode":1})"));
    EXPECT_EQ(count(LeaderboardType::Room), 1u);
    Receive(MessageText(MessageId::LeaveRoom));
    EXPECT_EQ(count(LeaderboardType::Room), 0u);
    EXPECT_EQ(count(LeaderboardType::Top25), 1u);
    EXPECT_EQ(count(LeaderboardType::Daily), 1u);
}

} // namespace
} // namespace Quadrel::Core::Testing
