/*
 * Sends the user's own profile and another user's, then checks how the service receives the
 * experience, achievements and dates of each.
 */
#include "Core/Remote/Game/Response/FetchUserProfileResponseCommand.h"

#include "ProfileCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(ProfileCommandsTest, AProfileReachesTheServiceWithItsAchievementsAndOnlyTheExperienceItCarries)
{
    // Code 3 does not keep the profile from the service. Dates are Unix milliseconds: 86400000 is
    // one day after the epoch and 172800000 is two.
    Receive(MessageText(MessageId::FetchUserProfile,
                        R"({"resultCode":3,"uid":1001,"name":"Me","level":4,"createDate":86400000,)"
                        R"("experience":{"level":4,"exp":30,"requiredExp":90,"levelName":"Novice"},)"
                        R"("waitingAchievements":[{"achievementType":2,"userCount":1,"limit":5,"reward":100}],)"
                        R"("achievements":[{"achievementType":9,"date":172800000}]})"));
    // The date is the largest signed 64-bit value, and the achievement must still be kept.
    Receive(MessageText(MessageId::FetchUserProfile,
                        R"({"uid":77,"achievements":[{"achievementType":1,"date":9223372036854775807}]})"));
    ASSERT_EQ(Profiles->Received.size(), 2U);

    const UserProfile& own = Profiles->Received[0];
    EXPECT_TRUE(own.IsMe);
    ASSERT_TRUE(own.ExperienceInfo);
    EXPECT_EQ(own.ExperienceInfo->CurrentExp, 30);
    EXPECT_EQ(own.ExperienceInfo->LevelName, "Novice");
    // Achievements are looked up by their achievementType, here 2 and 9, not by their place in the
    // list.
    EXPECT_EQ(own.WaitingAchievements.at(2).Limit, 5);
    EXPECT_EQ(own.CompletedAchievements.at(9).Date, DateTime::FromUnixMilliseconds(172'800'000));
    EXPECT_EQ(own.JoinDate, DateTime::FromUnixMilliseconds(86'400'000));

    const UserProfile& other = Profiles->Received[1];
    EXPECT_FALSE(other.IsMe);
    // Without experience in the message the field stays empty, rather than holding zeros.
    EXPECT_FALSE(other.ExperienceInfo);
    EXPECT_EQ(other.CompletedAchievements.size(), 1U);
}

} // namespace
} // namespace Quadrel::Core::Testing
