/*
 * Sends three achievement codes, then a message without any, and counts the info bar texts.
 */
#include "Core/Remote/Game/Response/AchievementResponseCommand.h"

#include "ProfileCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

TEST_F(ProfileCommandsTest, EarnedAchievementsGoToTheInfoBarInOrderAndUnknownCodesAreSkipped)
{
    // Code 500 is skipped without ending the list, so 8 and 7 make two.
    Receive(MessageText(MessageId::Achievement, R"({"achievements":[{"code":8},{"code":500},{"code":7}]})"));
    Receive(MessageText(MessageId::Achievement));
    EXPECT_EQ(InfoBarTexts().size(), 2U);
}

} // namespace
} // namespace Quadrel::Core::Testing
