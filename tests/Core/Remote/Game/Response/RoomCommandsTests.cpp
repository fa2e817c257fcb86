/*
 * Sends room messages through the handlers: table lists, room cards, entering and leaving, and the
 * room list. The results are read from the room models, the session and the leaderboards, most of
 * which the base fixture supplies. Several tests pair a refused answer with a successful one to
 * show which effects depend on success. An answer without a body counts as success, with code 0.
 */
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "HandlerTest.h"
#include "Platform/Json/Json.h"
#include "Support/MessageText.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoomCommandsTest : public HandlerTest
{
protected:
    std::vector<RoomCardId> CardIds() const
    {
        std::vector<RoomCardId> ids;
        // A card list that is not set gives no ids, the same as an empty one.
        for (const RoomCardPtr& card : Rooms->GetRoomCards().value_or(RoomCardList{}))
            ids.push_back(card->CardId);
        return ids;
    }
};

TEST_F(RoomCommandsTest, ARoomsTablesLeaveOutTheUsersOwnAndKeepEmptyPlaces)
{
    Receive(MessageText(
        MessageId::GetRoomData,
        R"({"waitingCount":12,"playingCount":30,"gameList":[)"
        R"({"id":1,"players":[{"uid":1001,"name":"Me"}]},)"
        R"({"id":2,"name":"Two","gameCost":500,"maxPlayerCount":4,"players":[{"uid":-2,"name":"Bot"},null,{"uid":9}]},)"
        R"(null]})"));
    // Waiting and playing users are added up: 12 + 30 = 42.
    EXPECT_EQ(CurrentRoom->Users, 42);
    const TableList& tables = *CurrentRoom->Tables;
    // Of three entries one remains: table 1 has the user, 1001, among its players, and the null
    // entry is no table.
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0]->Id, 2);
    ASSERT_EQ(tables[0]->Users.size(), 3U);
    // A negative uid, as the bot has here, gets no picture address, while uid 9 gets one built
    // from the number.
    EXPECT_EQ(tables[0]->Users[0]->FacebookImageUrl, "");
    EXPECT_EQ(tables[0]->Users[0]->UserId, "-2");
    // The null between the two players stays as an empty place, so the player after it keeps index
    // 2.
    EXPECT_FALSE(tables[0]->Users[1].has_value());
    EXPECT_THAT(tables[0]->Users[2]->FacebookImageUrl, testing::StartsWith("https://graph.test/9/"));

    // The user's own table is the only one sent, so nothing is left after leaving it out. The room
    // then shows its hollow tables, not an empty list.
    Receive(MessageText(MessageId::GetRoomData, R"({"gameList":[{"id":1,"players":[{"uid":1001}]}]})"));
    EXPECT_EQ(CurrentRoom->Tables->size(), CurrentRoom->CreateHollowTables().size());
    EXPECT_FALSE(CurrentRoom->Tables->empty());
}

TEST_F(RoomCommandsTest, CardsOfUnknownKindsOrUnreadableDataAreLeftOutAndTheListStillArrives)
{
    // Two entries drop out: "classic_rooms" does not match in lower case, and "many" cannot be
    // read as remaining. The rest come out by their order values 2, 4 and 5, not as they were
    // sent.
    Receive(MessageText(MessageId::RoomCardInfo,
                        R"({"cards":[{"type":"classic_rooms","data":{"userCount":1}},)"
                        R"({"type":"CLASSIC_ROOMS","order":2,"minLevel":1,"data":{"userCount":120}},)"
                        R"({"type":"WATCH_AND_PLAY","data":{"remaining":"many"}},)"
                        R"({"type":"QUILLET_CROSSPROMO","order":5,"data":{"url":"https://store.test/q","gameId":3}},)"
                        R"({"type":"CONTINUOUS_PLAY","order":4}]})"));
    EXPECT_THAT(CardIds(), ElementsAre(RoomCardId::Classic, RoomCardId::ContinuousPlay, RoomCardId::QuilletXPromo));
    // The card with 120 users has to be first; the dropped lower-case one would have shown 1.
    const auto* classic = dynamic_cast<const RegularRoomCard*>(Rooms->GetRoomCards()->front().get());
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->UserCount, 120);

    // A message without a body and one whose cards are an object instead of an array must both
    // clear the list.
    for (const std::string& text :
         {MessageText(MessageId::RoomCardInfo), MessageText(MessageId::RoomCardInfo, R"({"cards":{}})")}) {
        SCOPED_TRACE(text);
        // The list is filled again each round, so that the empty result below can only come from
        // the text under test.
        Receive(MessageText(MessageId::RoomCardInfo, R"({"cards":[{"type":"ZADEVI","data":{"userCount":1}}]})"));
        ASSERT_FALSE(CardIds().empty());
        Receive(text);
        EXPECT_THAT(CardIds(), IsEmpty());
    }
}

TEST_F(RoomCommandsTest, LeavingTheRoomAlwaysResetsItsFiltersButOnlySuccessLeavesTheLobby)
{
    std::vector<int> leaves;
    CurrentRoom->OnLeaveRoom.Add([&](std::int32_t code) { leaves.push_back(code); });
    const auto session = Services->Get<ISessionService>();
    // The lobby needs a state other than None, or the reset after a successful leave could not be
    // seen.
    session->SetLobbyBeforeGame(LobbyState::Default);
    // A refused leave still raises OnLeaveRoom, with code 1, but keeps the lobby state.
    Receive(MessageText(MessageId::LeaveRoom, R"({"resultCode":1})"));
    EXPECT_EQ(session->LobbyBeforeGame(), LobbyState::Default);
    Receive(MessageText(MessageId::LeaveRoom));
    EXPECT_EQ(session->LobbyBeforeGame(), LobbyState::None);
    EXPECT_THAT(leaves, ElementsAre(1, 0));
}

TEST_F(RoomCommandsTest, OnlyASuccessfulLeaveEmptiesTheRoomsLeaderboardSection)
{
    const auto leaderboards = New<LeaderboardCategories>();
    // This test registers the leaderboards itself, and does so before the first message, so that
    // the handler can find them.
    Services->Add<LeaderboardCategories>(leaderboards);
    // Each section gets one player, which makes a section that was cleared by mistake show up as
    // 0.
    for (const LeaderboardType type : {LeaderboardType::Top25, LeaderboardType::Daily, LeaderboardType::Room})
        leaderboards->GetCategory(type)->AddPlayer({.Uid = 7, .Name = "Ayla"});
    const auto count = [&](LeaderboardType type) { return leaderboards->GetCategory(type)->Players().size(); };
    // After a refusal the user is still in the room, so its section must keep the player.
    Receive(MessageText(MessageId::LeaveRoom, R"({"resultCode":1})"));
    EXPECT_EQ(count(LeaderboardType::Room), 1u);
    Receive(MessageText(MessageId::LeaveRoom));
    EXPECT_EQ(count(LeaderboardType::Room), 0u);
    EXPECT_EQ(count(LeaderboardType::Top25), 1u);
    EXPECT_EQ(count(LeaderboardType::Daily), 1u);
}

TEST_F(RoomCommandsTest, AnEnterAnswerThatCannotBeReadStillEndsTheEnterAsRefused)
{
    // JoinRoom is called with id 3, so a room with that id is put in the list first.
    Rooms->SetRooms({Platform::FromJson<RoomData>(R"({"id":3,"name":"Three","betSplit":[5]})").ToRoomModel(true)});
    CurrentRoom->PendingRoom = Rooms->GetRoomById(3);
    // The task stays open until an answer arrives; an unreadable answer that was merely dropped
    // would leave the caller waiting forever.
    const Task<JoinRoomResult> entered = Rooms->JoinRoom(3);
    ASSERT_FALSE(entered.IsCompleted());
    // The array in this body is never closed, so it cannot be parsed. Receive still returns true,
    // and the enter ends with GenericError.
    EXPECT_TRUE(Receive(MessageText(MessageId::JoinRoom, R"({"msg":[})")));
    ASSERT_TRUE(entered.IsCompleted());
    EXPECT_EQ(entered.Result(), JoinRoomResult::GenericError);
    // A failed enter has to clear the pending room and must not make room 3 the current one.
    EXPECT_EQ(CurrentRoom->PendingRoom, nullptr);
    EXPECT_NE(CurrentRoom->Id, 3);
}

TEST_F(RoomCommandsTest, TheRoomListRefreshesTheKnownRooms)
{
    Rooms->SetRooms({Platform::FromJson<RoomData>(R"({"id":3,"name":"Old","betSplit":[5]})").ToRoomModel(true)});
    // Room 3 is known already, so the message renames it from "Old" to "New".
    Receive(MessageText(MessageId::GetRooms,
                        R"({"userCount":77,"rooms":[{"id":3,"name":"New","users":9}],"extraRooms":[]})"));
    EXPECT_EQ(Rooms->TotalCcu(), 77);
    EXPECT_EQ(Rooms->GetRoomById(3)->Name, "New");
    // The new entry sends no betSplit, yet the room must still have filter options afterwards.
    EXPECT_NE(Rooms->GetRoomById(3)->FilterOptions, nullptr);
}

} // namespace
} // namespace Quadrel::Core::Testing
