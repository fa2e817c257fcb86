/*
 * Runs an ad claim against scripted web answers and compares both the event's error and the result
 * held by its task. The two are separate: an answer in an unknown currency is no error for the
 * event, yet its result is a failed one.
 */
#include "Core/Service/Ad/AdClaimEvent.h"
#include "Core/Service/Ad/AdWebEventsTest.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, AClaimInNoKnownCurrencySucceedsWithAFailedResult)
{
    struct Case
    {
        std::optional<std::string> Answer;
        bool Succeeds;
        bool Granted;
        RewardedAdCurrency Currency;
    };
    // The amount 3000000000 is above 2147483647, so it would not survive a signed 32-bit integer.
    for (const Case& c :
         std::vector<Case>{{R"({"reward_type":"ticket","amount":3000000000})", true, true, RewardedAdCurrency::Ticket},
                           {R"({"reward_type":"gems","amount":5})", true, false, RewardedAdCurrency::None},
                           {std::nullopt, false, false, RewardedAdCurrency::None}}) {
        const auto claim = New<AdClaimEvent>("watch_and_earn_offer2", _web);
        const auto error = Run(claim, c.Answer);
        EXPECT_EQ(!error, c.Succeeds);
        // The task must complete even when no answer came, or code waiting for the claim would
        // hang.
        ASSERT_TRUE(claim->RequestTask().IsCompleted());
        const AdClaimResult result = claim->RequestTask().Result();
        EXPECT_EQ(result.IsSuccess, c.Granted);
        EXPECT_EQ(result.Currency, c.Currency);
        if (c.Granted)
            EXPECT_EQ(result.RewardAmount, 3000000000);
        else
            EXPECT_TRUE(result.Error);
    }
    EXPECT_EQ(_web->Parameter(0, "type"), "watch_and_earn_offer2");
}

} // namespace
