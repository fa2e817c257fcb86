/*
 * Feeds three legal answers through the service fixture and compares the flags that OnConfirmed
 * raised, in order of arrival.
 */
#include "Core/Remote/Game/Response/LegalResponseCommand.h"

#include "ServiceCommandsTest.h"

#include <gmock/gmock.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST_F(ServiceCommandsTest, TheLegalAnswerConfirmsOnSuccessAloneAndAnUnreadableOneRefuses)
{
    std::vector<bool> confirmations;
    Legal->OnConfirmed.AddForEventLifetime([&](bool confirmed) { confirmations.push_back(confirmed); });
    // An answer without a body carries no resultCode and counts as success; code 3 refuses, and so
    // does a code sent as text.
    Receive(MessageText(MessageId::Legal));
    Receive(MessageText(MessageId::Legal, R"({"resultCode":3})"));
    Receive(MessageText(MessageId::Legal, R"({"resultCode":"x"})"));
    EXPECT_THAT(confirmations, ElementsAre(true, false, false));
}

} // namespace
} // namespace Quadrel::Core::Testing
