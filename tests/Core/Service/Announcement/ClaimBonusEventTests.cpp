/*
 * Checks how a bonus claim turns the web reply into a succeeded or failed event, and when it asks
 * for the player's balance.
 */
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Announcement/ClaimBonusEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(ClaimBonusEventTest, AClaimSucceedsOnlyWhenTheGiftWasWonAndLeavesTheBalanceOfAWinToItsFlyIn)
{
    const auto web = New<ScriptedWebService>();
    const auto requests = New<RecordingRequests>();
    const auto user = New<UserModel>();
    user->UserId = "1001";
    std::vector<std::string> outcomes;
    // Every call builds a new event, while the outcomes go to one list in the order of the
    // replies.
    const auto claim = [&] {
        auto event = New<ClaimBonusEvent>(
            ClaimBonusEvent::Services{.User = user, .Web = web, .Requests = requests, .GiftLinkSalt = "s"}, "7", "tk");
        event->OnSucceeded.AddForEventLifetime([&] { outcomes.push_back("succeeded"); });
        event->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { outcomes.push_back(error->ErrorMessage()); });
        event->Execute();
    };
    claim();
    EXPECT_EQ(web->Parameter(0, "eventId"), "7");
    // A reply that arrives can still refuse the gift: won 0 ends as OnClaimFail, just like the
    // WebError below, but only this refusal leads to a GetChips request.
    web->Answer(R"({"won":0,"errorCode":105})");
    claim();
    web->Answer(R"({"won":1,"prize":100})");
    claim();
    web->Fail(WebError());
    EXPECT_THAT(outcomes, ElementsAre("OnClaimFail", "succeeded", "OnClaimFail"));
    // Only the refused claim asks for the balance: a won gift's fly-in asks once it has landed.
    EXPECT_THAT(requests->Take(), ElementsAre("GetChips"));
}

} // namespace
} // namespace Quadrel::Core::Testing
