/*
 * Tests the chip-gift operations at two levels over a scripted web service: the collect event with
 * its callbacks, and the wrapper that turns such operations into tasks. Each task is completed by
 * the answer or failure given right after the call, and a failure comes back as a value in its
 * result.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/Friends/FriendGiftChipEvents.h"
#include "Runtime/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(FriendGiftChipEventsTest, EachOperationReportsFirstAndHandsOnItsDataOrItsEmptyValue)
{
    const auto web = New<ScriptedWebService>();
    std::vector<std::string> heard;
    const auto collect = New<FriendGiftChipCollectEvent>(web, "5,7");
    collect->OnSucceeded.Add([&] { heard.push_back("collected"); });
    collect->OnFailed.Add([&](const ErrorPtr&) { heard.push_back("collect failed"); });
    // This event has to come after OnSucceeded, so that a listener of both hears of the success
    // before it gets the 2000 chips.
    collect->OnCompletedWithData.Add([&](std::int64_t chips) { heard.push_back(Format("chips {0}", chips)); });
    collect->Execute();
    EXPECT_EQ(web->Parameter(0, "receive_from_list"), "5,7");
    web->Answer(R"({"chip":2000})");

    const auto failing = New<FriendGiftChipCollectEvent>(web, "5");
    failing->OnFailed.Add([&](const ErrorPtr&) { heard.push_back("collect failed"); });
    failing->OnCompletedWithData.Add([&](std::int64_t chips) { heard.push_back(Format("chips {0}", chips)); });
    failing->Execute();
    // The failure still raises the data event, with 0 as its value, right after OnFailed.
    web->Fail(WebError());
    EXPECT_THAT(heard, ElementsAre("collected", "chips 2000", "collect failed", "chips 0"));
}

TEST(FriendGiftChipEventsTest, TheOperationsGiveTheFriendsManagerItsTasks)
{
    const auto web = New<ScriptedWebService>();
    FriendGiftChipOperations operations(web);
    const Task<std::optional<FriendGiftChipStatusModel>> status = operations.FetchStatus();
    web->Answer(R"({"remaining_send_count":3,"collect_chip_from_list":[5],"chips_to_send_per_friend":1000})");
    ASSERT_TRUE(status.IsCompleted());
    ASSERT_TRUE(status.Result());
    EXPECT_EQ(status.Result()->RemainingSendCount, 3);
    EXPECT_THAT(status.Result()->CollectChipFromList, ElementsAre(5));

    // A lost status request completes its task with an empty optional, so callers check the result
    // for a value.
    const Task<std::optional<FriendGiftChipStatusModel>> lost = operations.FetchStatus();
    web->Fail(WebError());
    EXPECT_FALSE(lost.Result());

    const Task<ErrorPtr> sent = operations.Send("7");
    // The index counts the web calls from zero: the two status requests were 0 and 1, so this send
    // is 2.
    EXPECT_EQ(web->Parameter(2, "send_to_list"), "7");
    web->Answer(R"({"status":1})");
    // A null error means that the gift was sent.
    EXPECT_EQ(sent.Result(), nullptr);
    const Task<ErrorPtr> refused = operations.Send("8");
    web->Fail(WebError());
    EXPECT_NE(refused.Result(), nullptr);
}

} // namespace
} // namespace Quadrel::Core::Testing
