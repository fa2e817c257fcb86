/*
 * Checks how a seat record is read from JSON, how a player's id text classifies the user, and how
 * a seat is copied into a player.
 */
#include "Core/Model/Player.h"
#include "Platform/Json/Json.h"

#include <gtest/gtest.h>

namespace Quadrel::Core {
namespace {

TEST(PlayerTest, ASeatRecordReadsItsWireFields)
{
    // The uid is one above 2^53, so passing it through a double would lose the last digit. Short
    // wire names map to longer fields, such as "pos" to Position and "double" to IsGoingDouble.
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

    // Leaving out "pos" is what makes this a spectator.
    const auto spectator = Platform::FromJson<TablePlayer>(R"({"uid": 3})");
    EXPECT_TRUE(spectator.IsSpectator()) << "a record without a seat is a spectator";
}

TEST(PlayerTest, APlayerIsKnownByItsId)
{
    struct Case
    {
        const char* UserId;
        bool Bot;
        bool Guest;
        bool Social;
    };
    // Bots are a subset of guests here: -4 and -1 are both, while -5 and 0 are guests only. Text
    // that is no number belongs to no group.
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
    // Set before the conversion to show that copying a seat leaves the status alone.
    player.Status = 3;
    EXPECT_EQ(player.ConvertFromTablePlayer(seat).UserId, "77");
    EXPECT_EQ(player.Name, "Ada");
    EXPECT_EQ(player.Chips, 30);
    EXPECT_FALSE(player.IsSpectator());
    EXPECT_TRUE(player.IsAdmin());
}

} // namespace
} // namespace Quadrel::Core
