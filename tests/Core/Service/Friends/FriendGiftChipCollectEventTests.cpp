/*
 * Runs two chip collections against a scripted web service, one answered and one failed, and notes
 * the order of their callbacks. The success or failure event comes first and the data event after
 * it in both cases.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/Friends/FriendGiftChipCollectEvent.h"
#include "Runtime/Format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;

TEST(FriendGiftChipCollectEventTest, EachOperationReportsFirstAndHandsOnItsDataOrItsEmptyValue)
{
    const auto web = New<ScriptedWebService>();
    std::vector<std::string> heard;
    // The friends' ids are given as one comma-separated text, which goes out unchanged in the
    // request.
    const auto collect = New<FriendGiftChipCollectEvent>(web, "5,7");
    collect->OnSucceeded.AddForEventLifetime([&] { heard.push_back("collected"); });
    collect->OnFailed.AddForEventLifetime([&](const ErrorPtr&) { heard.push_back("collect failed"); });
    collect->OnCompletedWithData.AddForEventLifetime(
        [&](std::int64_t chips) { heard.push_back(Format("chips {0}", chips)); });
    collect->Execute();
    EXPECT_EQ(web->Parameter(0, "receive_from_list"), "5,7");
    web->Answer(R"({"chip":2000})");

    const auto failing = New<FriendGiftChipCollectEvent>(web, "5");
    failing->OnFailed.AddForEventLifetime([&](const ErrorPtr&) { heard.push_back("collect failed"); });
    // The data event also follows a failure, with 0 chips. A listener of this event alone learns
    // that the operation ended but cannot tell why nothing was collected.
    failing->OnCompletedWithData.AddForEventLifetime(
        [&](std::int64_t chips) { heard.push_back(Format("chips {0}", chips)); });
    failing->Execute();
    web->Fail(WebError());
    EXPECT_THAT(heard, ElementsAre("collected", "chips 2000", "collect failed", "chips 0"));
}

} // namespace
} // namespace Quadrel::Core::Testing
