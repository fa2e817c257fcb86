/*
 * Runs four email events against a scripted web service and collects how each one ends. An error
 * code with a known name fails with that name, another code fails with its digits, and a reply
 * without an error succeeds.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/LinkingEmail/EmailCheckEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(EmailCheckEventTest, ACheckFailsWithTheNameOfItsCodeOrItsDigits)
{
    const auto web = New<ScriptedWebService>();
    std::vector<std::string> outcomes;
    // Handlers are attached before Execute so that no outcome is missed, and the reply is given
    // only once the request is out.
    const auto run = [&](QueueableEventPtr event, const std::string& reply) {
        event->OnSucceeded.AddForEventLifetime([&] { outcomes.push_back("succeeded"); });
        event->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { outcomes.push_back(error->ErrorMessage()); });
        event->Execute();
        web->Answer(reply);
    };
    // Code 5 yields its name, and the server's own message "taken" is not used.
    run(New<LinkingEmailValidateEvent>(web, nullptr, "a@b.co"), R"({"error":{"error_code":5,"message":"taken"}})");
    run(New<LoginEmailValidateEvent>(web, nullptr, "a@b.co"), R"({})");
    run(New<LinkingEmailInitiateEvent>(web, nullptr, "a@b.co"), R"({"error":{"error_code":42}})");
    run(New<LinkingValidateTokenEvent>(web, nullptr, "tok"), R"({"error":{"error_code":7}})");
    EXPECT_THAT(outcomes, ElementsAre("EmailAlreadyRegistered", "succeeded", "42", "TooManyRequests"));
    // Calls are indexed in the order run: 0 is the first check and 3 the token check.
    EXPECT_EQ(web->Calls[0].Sent->EndPoint(), "link_email/check");
    EXPECT_EQ(web->Parameter(3, "email_token"), "tok");
    EXPECT_EQ(web->Calls[3].Sent->EndPoint(), "link_email/register");
}

} // namespace
} // namespace Quadrel::Core::Testing
