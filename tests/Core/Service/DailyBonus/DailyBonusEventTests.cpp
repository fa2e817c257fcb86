/*
 * Runs the daily bonus event through a table of server answers and checks the status left in the
 * shared bonus service together with the error, if any. A status must be stored even when the
 * event fails, so each row expects one.
 */
#include "Core/Service/Ad/AdWebEventsTest.h"
#include "Core/Service/DailyBonus/DailyBonusEvent.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, TheDailyBonusAlwaysHandsTheServiceAStatus)
{
    // No Answer stands for a failed web call.
    struct Case
    {
        DailyBonusRequestType Type;
        std::optional<std::string> Answer;
        DailyBonusStatus Status;
        bool Succeeds;
    };
    // An error text makes the event fail, and the request type then matters: status 0 with "late"
    // gives ErrorOnClaim for a claim but CountDown for an info request. Status 7 without an error
    // is passed on as it is.
    const std::vector<Case> cases{
        {DailyBonusRequestType::Info, R"({"status":1,"total_daily_bonus":10})", DailyBonusStatus::ReadyToClaim, true},
        {DailyBonusRequestType::Info, R"({"status":7})", static_cast<DailyBonusStatus>(7), true},
        {DailyBonusRequestType::Claim, R"({"status":0,"error":"late"})", DailyBonusStatus::ErrorOnClaim, false},
        {DailyBonusRequestType::Info, R"({"status":0,"error":"late"})", DailyBonusStatus::CountDown, false},
        {DailyBonusRequestType::Info, R"({"status":7,"error":"odd"})", DailyBonusStatus::Error, false},
        {DailyBonusRequestType::Info, R"({"status":-2})", DailyBonusStatus::AbuseError, false},
        {DailyBonusRequestType::ClaimWithAd, std::nullopt, DailyBonusStatus::ErrorOnClaim, false},
        {DailyBonusRequestType::Info, std::nullopt, DailyBonusStatus::Error, false},
    };
    const auto bonus = New<DailyBonusService>(nullptr, _web, nullptr);
    for (const Case& c : cases) {
        const auto error = Run(New<DailyBonusEvent>(c.Type, nullptr, _web, bonus), c.Answer);
        EXPECT_EQ(!error, c.Succeeds) << c.Answer.value_or("failure");
        EXPECT_EQ(bonus->GetDailyBonusData().Status, c.Status) << c.Answer.value_or("failure");
        if (error)
            EXPECT_EQ(error->Type(), ErrorType::DailyBonus);
    }
    // Calls pile up over the loop, so the index equals the table row: row 2 is Claim and row 6 is
    // ClaimWithAd.
    EXPECT_EQ(_web->Parameter(2, "claim_daily_bonus"), "1");
    EXPECT_EQ(_web->Parameter(6, "claim_daily_bonus"), "3");
}

} // namespace
