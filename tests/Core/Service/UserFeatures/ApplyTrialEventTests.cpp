/*
 * Runs the trial and the currency-conversion events against scripted answers and checks that
 * Response is filled when the status is true, while a false status or a missing answer comes back
 * as an error.
 */
#include "Core/Service/Ad/AdWebEventsTest.h"
#include "Core/Service/UserFeatures/ApplyTrialEvent.h"
#include "Core/Service/UserFeatures/ConvertCurrencyToFeatureEvent.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, AFeatureIsGrantedOnlyWhenTheServerSaysSo)
{
    const auto trial = New<ApplyTrialEvent>(_web, nullptr, "xp_booster");
    EXPECT_FALSE(Run(trial, R"({"status":true,"message":""})"));
    EXPECT_EQ(_web->Parameter(0, "feature_name"), "xp_booster");
    ASSERT_TRUE(trial->Response);

    const auto bought = New<ConvertCurrencyToFeatureEvent>(_web, nullptr, "xp_booster", "TICKET");
    const auto refused = Run(bought, R"({"status":false,"message":"not enough"})");
    EXPECT_EQ(_web->Parameter(1, "currency_type"), "TICKET");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Type(), ErrorType::Default);
    // The server's message sits behind a fixed prefix that begins with a space, so this comparison
    // is exact.
    EXPECT_EQ(refused->ErrorMessage(), " errorMessage : not enough");
    EXPECT_FALSE(bought->Response);

    EXPECT_TRUE(Run(New<ApplyTrialEvent>(_web, nullptr, "xp_booster"), std::nullopt)) << "a transport failure fails";
}

} // namespace
