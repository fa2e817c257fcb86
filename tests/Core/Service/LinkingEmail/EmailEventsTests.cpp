/*
 * Covers the email events against a scripted web service that records each request and answers
 * when told. The check events turn an error code into a failure text, while the mail list event
 * reports the server's message and exposes the addresses it received.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/LinkingEmail/EmailEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(EmailEventsTest, ACheckFailsWithTheNameOfItsCodeOrItsDigits)
{
    const auto web = New<ScriptedWebService>();
    std::vector<std::string> outcomes;
    // Each event is answered before the next one starts, so the outcomes line up with the order of
    // the runs.
    const auto run = [&](QueueableEventPtr event, const std::string& reply) {
        event->OnSucceeded.Add([&] { outcomes.push_back("succeeded"); });
        event->OnFailed.Add([&](const ErrorPtr& error) { outcomes.push_back(error->ErrorMessage()); });
        event->Execute();
        web->Answer(reply);
    };
    run(New<LinkingEmailValidateEvent>(web, nullptr, "a@b.co"), R"({"error":{"error_code":5,"message":"taken"}})");
    run(New<LoginEmailValidateEvent>(web, nullptr, "a@b.co"), R"({})");
    // Code 42 has no name, so its digits become the failure text; 5 and 7 are named.
    run(New<LinkingEmailInitiateEvent>(web, nullptr, "a@b.co"), R"({"error":{"error_code":42}})");
    run(New<LinkingValidateTokenEvent>(web, nullptr, "tok"), R"({"error":{"error_code":7}})");
    EXPECT_THAT(outcomes, ElementsAre("EmailAlreadyRegistered", "succeeded", "42", "TooManyRequests"));
    EXPECT_EQ(web->Calls[0].Sent->EndPoint(), "link_email/check");
    EXPECT_EQ(web->Parameter(3, "email_token"), "tok");
    EXPECT_EQ(web->Calls[3].Sent->EndPoint(), "link_email/register");
}

TEST(EmailEventsTest, TheMailListKeepsTheAddressesOnlyOnSuccess)
{
    const auto web = New<ScriptedWebService>();
    const auto list = New<LoginWithEmailGetMailListEvent>(web, "device-1");
    std::string failure;
    list->OnFailed.Add([&](const ErrorPtr& error) { failure = error->ErrorMessage(); });
    list->Execute();
    // The request is recorded on Execute, so its parameters can be read before any answer.
    EXPECT_EQ(web->Parameter(0, "device_id"), "device-1");
    // The reply carries both an address and an error. The error wins: the event fails with the
    // message "none" and the address is dropped.
    web->Answer(R"({"emails":["a@b.co"],"error":{"error_code":1,"message":"none"}})");
    EXPECT_EQ(failure, "none");
    EXPECT_THAT(list->Emails(), IsEmpty());

    // A new event is used for the good reply, so nothing of the failed one can affect the list.
    const auto listed = New<LoginWithEmailGetMailListEvent>(web, "device-1");
    listed->Execute();
    web->Answer(R"({"emails":["a@b.co","c@d.co"]})");
    EXPECT_THAT(listed->Emails(), ElementsAre("a@b.co", "c@d.co"));
}

} // namespace
} // namespace Quadrel::Core::Testing
