/*
 * Follows announcements from the JSON reply through the factory into the list that the game holds.
 * The factory turns recognized entries into models of different classes, and Fill hands them to
 * the list. Removal and clearing take them out again, while a fill without a list leaves the
 * present content alone.
 */
#include "Core/Model/Announcement/AnnouncementFactory.h"
#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Platform/Json/JsonValue.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(AnnouncementsTest, OnlyTheKindsTheGameShowsAreKeptInReplyOrder)
{
    const auto reply = Platform::JsonValue::Parse(
        R"([{"type":"BLACK_FRIDAY"},{"type":"WELCOME_TO_NOVUM","eventId":"e1","token":"t1","rewardAmount":5000,)"
        R"("messages":{"tr":"Hoş geldin","en":"Welcome"}},{"type":7},{"messages":{}},)"
        R"({"type":"UPDATE_AVAILABLE","newVersion":"2.0"},{"type":"OCTOBER_29","rewardAmount":1923}])");
    const auto list = AnnouncementFactory::CreateAll(reply.AsArray());
    // Six entries go in and three come out: BLACK_FRIDAY, the numeric type 7 and the entry without
    // a type are dropped without failing the rest.
    ASSERT_EQ(list.size(), 3u);
    const auto welcome = std::dynamic_pointer_cast<WelcomeAnnouncementModel>(list[0]);
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->RewardAmount, 5000);
    EXPECT_EQ(welcome->Messages.at("en"), "Welcome");
    EXPECT_EQ(std::dynamic_pointer_cast<UpdateAnnouncementModel>(list[1])->NewVersion, "2.0");
    EXPECT_TRUE(std::dynamic_pointer_cast<RepublicDayAnnouncementModel>(list[2]));
}

TEST(AnnouncementsTest, AClaimedGiftLeavesTheListAndAMissingListChangesNothing)
{
    Announcements announcements;
    int updates = 0;
    announcements.OnAnnouncementListUpdated.AddForEventLifetime([&] { ++updates; });
    const auto reply = Platform::JsonValue::Parse(R"([{"type":"OCTOBER_29","eventId":"e"}])");
    announcements.Fill(AnnouncementFactory::CreateAll(reply.AsArray()));
    // No list is not the same as an empty list: the gift filled in above must still be found
    // afterwards.
    announcements.Fill(std::nullopt);
    const auto gift = announcements.GetAnnouncement(AnnouncementFactory::RepublicDay);
    ASSERT_TRUE(gift);
    announcements.RemoveAnnouncement(gift);
    announcements.RemoveAnnouncement(gift);
    EXPECT_FALSE(announcements.GetAnnouncement(AnnouncementFactory::RepublicDay));
    // Four calls give two updates. The fill with a list and the first removal count; the fill
    // without a list and the repeated removal change nothing.
    EXPECT_EQ(updates, 2);
}

TEST(AnnouncementsTest, TheGiftsLeaveWithThePlayerAtSignOut)
{
    Announcements announcements;
    const auto reply = Platform::JsonValue::Parse(R"([{"type":"WELCOME_TO_NOVUM","eventId":"e","token":"t"}])");
    announcements.Fill(AnnouncementFactory::CreateAll(reply.AsArray()));
    // A sign-in whose own fetch then fails keeps the list as it is.
    announcements.Clear();
    announcements.Fill(std::nullopt);
    EXPECT_TRUE(announcements.AnnouncementList().empty());
}

} // namespace
