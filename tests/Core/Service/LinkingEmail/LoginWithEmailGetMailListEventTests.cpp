/*
 * Runs the mail list request against a scripted web service and checks what the event keeps from a
 * failed and from a successful reply.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/LinkingEmail/LoginWithEmailGetMailListEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LoginWithEmailGetMailListEventTest, TheMailListKeepsTheAddressesOnlyOnSuccess)
{
    const auto web = New<ScriptedWebService>();
    const auto list = New<LoginWithEmailGetMailListEvent>(web, "device-1");
    std::string failure;
    list->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { failure = error->ErrorMessage(); });
    list->Execute();
    EXPECT_EQ(web->Parameter(0, "device_id"), "device-1");
    web->Answer(R"({"emails":["a@b.co"],"error":{"error_code":1,"message":"none"}})");
    EXPECT_EQ(failure, "none");
    EXPECT_THAT(list->Emails(), IsEmpty());

    const auto listed = New<LoginWithEmailGetMailListEvent>(web, "device-1");
    listed->Execute();
    web->Answer(R"({"emails":["a@b.co","c@d.co"]})");
    EXPECT_THAT(listed->Emails(), ElementsAre("a@b.co", "c@d.co"));
}

} // namespace
} // namespace Quadrel::Core::Testing
