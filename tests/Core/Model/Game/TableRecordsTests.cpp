/*
 * Covers the small records a game table works with: the safe, the info bar, the seat and player
 * records, and the chat log. Seats are parsed from JSON and then turned into players, whose id
 * text decides what sort of user they are. The info bar and chat cases count events through
 * listeners that capture local variables by reference.
 */
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Game/TableRecords.h"
#include "Core/Model/Player.h"
#include "Platform/Json/Json.h"

#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

TEST(TableRecordsTests, ANewSafeAmountIsShownWithoutAnimation)
{
    GamePotData safe;
    safe.AnimateSafeChips = true;
    // A new amount switches the flag off; setting it again afterwards holds, since only SetReward
    // cleared it.
    safe.SetReward(500);
    EXPECT_FALSE(safe.AnimateSafeChips);
    safe.AnimateSafeChips = true;
    EXPECT_TRUE(safe.AnimateSafeChips);

    EXPECT_FALSE(GamePotData().IsFull()) << "a safe without a ceiling is never full";
    // The ceiling is inclusive, so a reward equal to MaxReward already counts as full.
    safe.MaxReward = 500;
    EXPECT_TRUE(safe.IsFull());
}

TEST(TableRecordsTests, TheInfoBarHandsOutTextsOldestFirst)
{
    InfoBarModel infoBar;
    int shown = 0;
    infoBar.OnMessageShow.Add([&] { ++shown; });
    EXPECT_EQ(infoBar.GetCurrentMessage(), "");
    EXPECT_EQ(shown, 0);
    infoBar.AddMessage("first");
    infoBar.AddMessage("second");
    EXPECT_EQ(shown, 2);
    // Both texts were announced before either was read; reading takes them from the front, so an
    // added text waits its turn.
    EXPECT_EQ(infoBar.GetCurrentMessage(), "first");
    EXPECT_EQ(infoBar.GetCurrentMessage(), "second");
    EXPECT_EQ(infoBar.GetCurrentMessage(), "");
}

TEST(TableRecordsTests, ASeatRecordReadsItsWireFields)
{
    // The uid is 2^53 + 1, which a double would round to 9007199254740992, so it must be parsed as
    // a 64-bit integer. The unknown key is skipped without an error, and Experience takes
    // "experience" (12), not "totalExp" (90).
    const auto seat = Platform::FromJson<TablePlayer>(
        R"({"uid": 9007199254740993, "name": "Ada", "chips": 1200, "pos": 2, "level": 7, "double": true,
            "permanentGift": 4, "treasure_crown": true, "totalExp": 90, "experience": 12, "unknown": 1})");
    EXPECT_EQ(seat.UserId, 9007199254740993);
    EXPECT_EQ(seat.UserIdText(), "9007199254740993");
    EXPECT_EQ(seat.UserName, "Ada");
    EXPECT_EQ(seat.Position, 2);
    EXPECT_TRUE(seat.IsGoingDouble);
    EXPECT_TRUE(seat.HasVedozoCrown);
    EXPECT_EQ(seat.Experience, 12);
    EXPECT_FALSE(seat.IsSpectator());

    const auto spectator = Platform::FromJson<TablePlayer>(R"({"uid": 3})");
    EXPECT_TRUE(spectator.IsSpectator()) << "a record without a seat is a spectator";
}

TEST(TableRecordsTests, APlayerIsKnownByItsId)
{
    struct Case
    {
        const char* UserId;
        bool Bot;
        bool Guest;
        bool Social;
    };
    // The number in the id decides: -1 and -4 are bots and also guests, -5 and 0 are guests only,
    // 12 is a social user. An id that is not a number, such as "x", is none of these.
    for (const Case& c :
         {Case{"-4", true, true, false}, Case{"-1", true, true, false}, Case{"-5", false, true, false},
          Case{"0", false, true, false}, Case{"12", false, false, true}, Case{"x", false, false, false}}) {
        Player player;
        player.UserId = c.UserId;
        EXPECT_EQ(player.IsAIPlayer(), c.Bot) << c.UserId;
        EXPECT_EQ(player.IsGuestUser(), c.Guest) << c.UserId;
        EXPECT_EQ(player.IsFacebookUser(), c.Social) << c.UserId;
    }
    TablePlayer seat;
    seat.UserId = 77;
    seat.UserName = "Ada";
    seat.Position = 1;
    seat.Chips = 30;
    Player player;
    player.Status = 3;
    // The conversion fills the player in place and also returns it. Status is not overwritten, so
    // the 3 set earlier still makes the player an admin.
    EXPECT_EQ(player.ConvertFromTablePlayer(seat).UserId, "77");
    EXPECT_EQ(player.Name, "Ada");
    EXPECT_EQ(player.Chips, 30);
    EXPECT_FALSE(player.IsSpectator());
    EXPECT_TRUE(player.IsAdmin());
}

class TableChatTests : public PlatformTest
{};

TEST_F(TableChatTests, KeepsLinesUntilTheScreenChanges)
{
    GameChatMessages chat;
    std::vector<std::string> heard;
    chat.OnMessageReceived.Add([&](const ChatMessageModel& line) { heard.push_back(line.Content); });

    ChatMessageModel line;
    line.SenderId = "12";
    line.SenderPosition = 2;
    line.Content = "hi";
    chat.AddMessage(line);
    const ChatMessageModel system = ChatMessageModel::CreateSystemMessage("joined");
    EXPECT_TRUE(system.IsSystemMessage);
    // The sender id is optional, and a system line leaves it unset.
    EXPECT_FALSE(system.SenderId);
    EXPECT_EQ(system.SenderPosition, -1);
    EXPECT_EQ(system.Color, PlayerColor::LightGray);
    EXPECT_FALSE(system.SenderName.empty());
    chat.AddMessage(system);
    EXPECT_EQ(heard, (std::vector<std::string>{"hi", "joined"}));
    EXPECT_EQ(chat.GetMessages().size(), 2u);

    chat.ContextClear();
    EXPECT_TRUE(chat.GetMessages().empty());
    // Clearing is silent, so listeners that mirror the log are not told through this event.
    EXPECT_EQ(heard.size(), 2u);
    chat.AddMessage(line);
    EXPECT_EQ(heard.size(), 3u) << "listeners stay registered";
}

} // namespace
} // namespace Quadrel::Core
