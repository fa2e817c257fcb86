/*
 * Checks when feedback is accepted for sending.
 */
#include "Core/Model/Feedback/FeedbackModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

TEST(FeedbackModelTest, ATypedMessageNeedsAnAddressAndFourCharacters)
{
    FeedbackModel model;
    // The message is long enough here, so the address causes the refusal. In the next two lines
    // the address is good and the length decides: three characters fail, four pass.
    EXPECT_FALSE(model.SetEmailAndMessage("nobody", "Long enough", false));
    EXPECT_FALSE(model.SetEmailAndMessage("a@b.co", "abc", false));
    EXPECT_TRUE(model.SetEmailAndMessage("a@b.co", "abcd", false));
    // The true flag lets automatic feedback through with a text that is no address.
    EXPECT_TRUE(model.SetEmailAndMessage("AutoFeedback", "AutoFeedback", true));
}

} // namespace
} // namespace Quadrel::Core::Testing
