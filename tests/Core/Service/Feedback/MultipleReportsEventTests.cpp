/*
 * Runs chains of complaints and reports through a scripted web service and notes how each chain
 * ends. Complaints go out before reports, one request at a time, and the reply to one starts the
 * next. The first failure ends the chain with its message, and a complaint that breaks a rule
 * fails before any request is made.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/Feedback/DSAReportEvent.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Feedback/MultipleReportsEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(MultipleReportsEventTest, AComplaintIsCheckedBeforeItIsSentAndTheChainStopsAtTheFirstFailure)
{
    const auto web = New<ScriptedWebService>();
    const FeedbackServices services{.Web = web, .ReportSalt = "r"};
    std::vector<std::string> outcomes;
    // What runs the chains holds them until they report.
    std::vector<std::shared_ptr<MultipleReportsEvent>> running;
    const auto run = [&](std::vector<DSAReportEvent::Complaint> complaints, std::vector<ReportData> reports) {
        // The reference points into the vector and is only used before the next emplace_back,
        // which may move the elements.
        auto& chain =
            running.emplace_back(New<MultipleReportsEvent>(services, std::move(reports), std::move(complaints)));
        chain->OnSucceeded.AddForEventLifetime([&] { outcomes.push_back("ok"); });
        chain->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { outcomes.push_back(error->ErrorMessage()); });
        chain->Execute();
    };
    run({{.Data = {.Email = "", .UserComplaint = "rude", .Data = "m1"}, .IsEmailMandatory = true}}, {});
    // The address is not valid but also not mandatory, so this complaint is refused for its
    // message id.
    run({{.Data = {.Email = "bad", .UserComplaint = "rude", .Data = ""}, .IsEmailMandatory = false}}, {});
    run({{.Data = {.UserComplaint = "", .Data = "m1"}}}, {});
    EXPECT_THAT(outcomes, ElementsAre("Given mail is empty or not valid", "Message Id is null",
                                      "Complaint message can not be null."));
    EXPECT_TRUE(web->Calls.empty());

    outcomes.clear();
    run({{.Data = {.UserComplaint = "rude", .Data = "m1"}}}, {{.MyUserId = "1", .UserId = "2"}, {.UserId = "3"}});
    EXPECT_EQ(web->Parameter(0, "email"), "");
    web->Answer(R"({"success":true})");
    // The first report fails on the reply 0, so the second is never sent: one complaint and one
    // report make the two calls.
    web->Answer("0");
    EXPECT_THAT(outcomes, ElementsAre("An error has occured"));
    EXPECT_EQ(web->Calls.size(), 2U);

    // The reply is a JSON text: 1 as a number or as a string is success, anything else is not.
    outcomes.clear();
    for (const char* reply : {"1", R"("1")", " 1 ", R"("0")", "true"}) {
        run({}, {{.UserId = "2"}});
        web->Answer(reply);
    }
    EXPECT_THAT(outcomes, ElementsAre("ok", "ok", "ok", "An error has occured", "An error has occured"));
}

} // namespace
} // namespace Quadrel::Core::Testing
