#include "WebFixture.h"

using Platform::JsonValue;

namespace {

/// The rewards that the sandbox program's options make appear: a waiting spin that pays double, the daily bonus at
/// every sign-in and its extra-chip offer.
class RewardsOnDemand : public WebFixture
{
protected:
    void Configure(Sandbox::WebServerOptions& options) override
    {
        options.Game.SpinWaitingAtSignIn = true;
        options.Game.DoubleSpins = true;
        options.Game.DailyBonusReadyAtSignIn = true;
        options.Game.BonusChipOfferOnSale = true;
    }
};

TEST(WheelChances, EverySpinWinsASlotOfTheWheelAndTheSmallPrizesMostOften)
{
    std::array<int, Sandbox::WheelSlotCount> wins{};
    for (std::uint64_t random = 0; random < 1000; ++random) {
        const int slot = Sandbox::WinningSlotOf(random * 7919);
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, Sandbox::WheelSlotCount);
        ++wins[slot];
    }
    EXPECT_GT(wins[0], 5 * wins[13]);
}

TEST_F(RewardsOnDemand, AWaitingSpinPaysItsSlotTwiceAndItsReplyNamesTheSlotsPrize)
{
    const auto login = GuestLogin("device-1");
    const auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto user = GameGet("wheel/user", {}, token).Json();
    const auto& spins = At(user, "unclaimed_wheels").AsArray();
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_TRUE(At(spins[0], "is_double").AsBool());
    const auto slot = std::to_string(At(spins[0], "winning_index").AsInt64());
    const auto catalogue = GameGet("wheel", {{"client_os", "android"}}, token).Json();
    const auto& prize = At(At(At(At(catalogue, "free_wheels").AsArray().at(0), "slots"), slot), "prize_amount");
    const auto before = *_state->Find(uid);
    const auto claim =
        GamePost("wheel/claim", {{"claim_id", std::to_string(At(spins[0], "id").AsInt64())}, {"is_double", "true"}},
                 token)
            .Json();
    EXPECT_EQ(At(claim, "prize").AsInt64(), prize.AsInt64());
    const auto after = *_state->Find(uid);
    EXPECT_EQ(after.Chips + after.Tickets - before.Chips - before.Tickets, 2 * prize.AsInt64());
    GuestLogin("device-1");
    EXPECT_EQ(_state->Find(uid)->UnclaimedSpins.size(), 1u) << "the next sign-in finds another spin waiting";
}

TEST_F(RewardsOnDemand, TheDailyBonusIsReadyAtEverySignInAndTheBoughtOfferMultipliesIt)
{
    const auto login = GuestLogin("device-1");
    auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto offer = At(GameGet("user/features", {}, token).Json(), "daily_bonus_extra_chip_package");
    EXPECT_FALSE(At(offer, "is_active").AsBool()) << "on sale, not bought";
    EXPECT_EQ(At(At(offer, "data"), "multiplier").AsInt64(), 2);
    const auto plain = GamePost("bonus/daily", {{"claim_daily_bonus", "1"}}, token).Json();
    EXPECT_EQ(At(plain, "status").AsInt64(), 3);
    EXPECT_EQ(At(plain, "daily_bonus_extra_chip_campaign").AsString(), "");

    const auto products = GameGet("product/mobile", {}, token).Json();
    const auto product = At(At(At(products, "DAILY_BONUS_EXTRA_CHIP"), "products").AsArray().at(0), "id").AsString();
    const auto receipt =
        R"({"orderId":"GPA.5","packageName":"p","productId":")" + product + R"(","purchaseToken":"t"})";
    EXPECT_EQ(At(GamePost("purchase/mobile/callback", {{"json", receipt}}, token).Json(), "status").AsInt64(), 1);
    EXPECT_TRUE(
        At(At(GameGet("user/features", {}, token).Json(), "daily_bonus_extra_chip_package"), "is_active").AsBool());

    token = At(GuestLogin("device-1"), "web_token").AsString();
    const auto ready = GameGet("bonus/daily", {}, token).Json();
    EXPECT_EQ(At(ready, "status").AsInt64(), 1) << "taken today, and ready again at the sign-in";
    EXPECT_EQ(At(ready, "daily_bonus_extra_chip_campaign").AsString(), "DAILY_BONUS_EXTRA_CHIP");
    EXPECT_EQ(At(ready, "total_daily_bonus").AsInt64(),
              2 * (At(ready, "day_by_day_bonus").AsInt64() + At(ready, "level_daily_bonus").AsInt64()));
    EXPECT_GT(_state->Find(uid)->BonusChipOfferUntil, 0);
}

class NewAccountsWait : public WebFixture
{
protected:
    void Configure(Sandbox::WebServerOptions& options) override { options.Game.RewardsWaitForNewAccounts = true; }
};

TEST_F(NewAccountsWait, ANewAccountsRewardsComeOnceItsWaitIsOver)
{
    const auto token = At(GuestLogin("device-1"), "web_token").AsString();
    EXPECT_EQ(At(GameGet("bonus/daily", {}, token).Json(), "status").AsInt64(), 0);
    EXPECT_TRUE(At(GameGet("wheel/user", {}, token).Json(), "ad_data").IsNull());
    EXPECT_TRUE(At(GameGet("wheel/user", {}, token).Json(), "available_segments").AsArray().empty());
    _clock.Advance(Runtime::TimeSpan::FromDays(2));
    EXPECT_EQ(At(GameGet("bonus/daily", {}, token).Json(), "status").AsInt64(), 0) << "two days later it still waits";
    _clock.Advance(Sandbox::NewAccountRewardsWait);
    EXPECT_FALSE(At(GameGet("wheel/user", {}, token).Json(), "ad_data").IsNull());
    EXPECT_FALSE(At(GameGet("wheel/user", {}, token).Json(), "available_segments").AsArray().empty());
    const auto bonus = GameGet("bonus/daily", {}, token).Json();
    EXPECT_EQ(At(bonus, "status").AsInt64(), 1);
    EXPECT_EQ(At(bonus, "current_sequence").AsInt64(), 1);
}

TEST_F(NewAccountsWait, ANewSocialAccountWaitsLikeANewGuest)
{
    // Its token set, which makes the account, comes before the sign-in.
    const std::string socialUid = "100000000000001";
    const auto set = GamePost("fpt/token/facebook",
                              {{"uid", socialUid}, {"access_token", Sandbox::SocialAccessToken(SocialKey, socialUid)}})
                         .Json();
    ASSERT_FALSE(set.Find("error"));
    const auto login =
        GamePost("login", {{"login_type", "facebook"}, {"uid", socialUid}, {"fpt", At(set, "token").AsString()}})
            .Json();
    ASSERT_TRUE(At(login, "status").AsBool());
    const auto token = At(login, "web_token").AsString();
    EXPECT_EQ(At(GameGet("bonus/daily", {}, token).Json(), "status").AsInt64(), 0);
    EXPECT_TRUE(At(GameGet("wheel/user", {}, token).Json(), "available_segments").AsArray().empty());
}

} // namespace
