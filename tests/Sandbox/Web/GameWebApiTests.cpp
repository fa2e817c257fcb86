#include "WebFixture.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "Support/TemporaryFolder.h"

using Platform::JsonValue;

namespace {

TEST_F(WebFixture, AGuestSignsInAndFetchesWhatTheMenuNeeds)
{
    const auto preLogin = GameGet("pre_login", {{"version", "120"}, {"platform", "android"}});
    ASSERT_EQ(preLogin.Status, 200);
    EXPECT_TRUE(At(preLogin.Json(), "facebook_status").AsBool());
    EXPECT_EQ(At(At(preLogin.Json(), "version_update"), "app_version").AsInt64(), Build + 1);
    EXPECT_FALSE(At(At(preLogin.Json(), "version_update"), "force_update").AsBool());

    const auto login = GuestLogin("device-1");
    ASSERT_TRUE(At(login, "status").AsBool());
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto token = At(login, "web_token").AsString();
    EXPECT_GT(uid, 1);
    EXPECT_TRUE(At(login, "is_new_user").AsBool());
    EXPECT_EQ(At(At(login, "servers").AsArray().at(0), "port").AsInt64(), 7000);
    EXPECT_GT(At(At(login, "corvane"), "vyid").AsInt64(), 0);
    EXPECT_FALSE(At(At(login, "corvane"), "vtoken").AsString().empty());
    // What the game server's sign-in will carry.
    EXPECT_TRUE(_state->CheckGameSignIn(uid, token, At(login, "hash").AsString()));

    for (const auto* path :
         {"user/features", "bonus/daily", "ad", "product/mobile", "partner/channels", "announcement"})
        EXPECT_EQ(GameGet(path, {}, token).Status, 200) << path;
    const auto time = std::to_string(_clock.UtcNow().ToUnixSeconds());
    const auto hash = Md5(std::to_string(uid) + PaymentSalt + time);
    const auto paymentInfo =
        GameGet("purchase_info", {{"time", time}, {"uid", std::to_string(uid)}, {"hash", hash}}, token);
    ASSERT_EQ(paymentInfo.Status, 200);
    EXPECT_EQ(At(paymentInfo.Json(), "uid").AsString(), std::to_string(uid));
    EXPECT_EQ(GameGet("purchase_info", {{"time", time}, {"uid", std::to_string(uid)}, {"hash", "x"}}, token).Status,
              403);

    const auto bonus = GameGet("bonus/daily", {{"claim_daily_bonus", "0"}}, token).Json();
    EXPECT_EQ(At(bonus, "status").AsInt64(), 1);
    EXPECT_EQ(At(bonus, "error").AsString(), "");

    const auto trial = GamePost("user/feature/apply_trial", {{"feature_name", "xp_booster"}}, token);
    ASSERT_EQ(trial.Status, 200);
    EXPECT_TRUE(At(trial.Json(), "status").AsBool());
    const auto bought = GamePost("user/feature/convert_currency_to_feature",
                                 {{"feature_name", "xp_booster"}, {"currency_type", "TICKET"}}, token);
    EXPECT_TRUE(At(bought.Json(), "status").AsBool());

    const auto vip = GameGet("vip", {}, token).Json();
    EXPECT_EQ(At(At(vip, "user"), "level").AsString(), "bronze");
    const auto& grades = At(vip, "data").AsArray();
    ASSERT_EQ(grades.size(), 7u);
    EXPECT_EQ(At(grades.back(), "level_name").AsString(), "blue_diamond");
    EXPECT_TRUE(At(grades.back(), "max_point").IsNull());
    EXPECT_EQ(At(grades.front(), "max_point").AsInt64() + 1, At(grades[1], "min_point").AsInt64());

    // The same device is the same player, who is no longer new.
    const auto again = GuestLogin("device-1");
    EXPECT_EQ(At(At(again, "user"), "uid").AsInt64(), uid);
    EXPECT_FALSE(At(again, "is_new_user").AsBool());

    // The sign-in is recorded without its credentials.
    const auto logins = _servers->Game().Received().Matching("login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(Sandbox::Lookup(logins[0].Form, "login_type"), "guest");
    EXPECT_EQ(Sandbox::Lookup(logins[0].Form, "hash"), "*");
    EXPECT_TRUE(logins[0].Body.empty());
}

TEST_F(WebFixture, OnlyTheLatestWebTokenOpensTheApi)
{
    const auto first = At(GuestLogin("device-1"), "web_token").AsString();
    EXPECT_EQ(GameGet("user/features").Status, 401);
    EXPECT_EQ(GameGet("user/features", {}, "not-a-token").Status, 401);
    EXPECT_EQ(GameGet("user/features", {}, first).Status, 200);

    const auto second = At(GuestLogin("device-1"), "web_token").AsString();
    EXPECT_EQ(GameGet("user/features", {}, first).Status, 401);
    EXPECT_EQ(GameGet("user/features", {}, second).Status, 200);
    // The token is no secret of the log.
    for (const auto& request : _servers->Game().Received().All())
        EXPECT_FALSE(Sandbox::Lookup(request.Headers, "token"));
}

TEST_F(WebFixture, AWebLoginWithoutProofIsRefused)
{
    struct Case
    {
        const char* Name;
        Form Form;
    };
    const std::vector<Case> cases = {
        {"wrong hash", {{"device_id", "d"}, {"hash", "0123"}, {"login_type", "guest"}}},
        {"no device", {{"device_id", ""}, {"hash", Md5(Salt)}, {"login_type", "guest"}}},
        {"social without token", {{"uid", "100000000000001"}, {"login_type", "facebook"}}},
        {"social with a wrong token", {{"uid", "100000000000001"}, {"access_token", "x"}, {"login_type", "facebook"}}},
        {"e-mail without a token set", {{"uid", "1001"}, {"fpt", "x"}, {"login_type", ""}}},
        {"unknown kind", {{"device_id", "d"}, {"login_type", "apple"}}},
    };
    for (const auto& c : cases) {
        const auto reply = GamePost("login", c.Form);
        ASSERT_EQ(reply.Status, 200) << c.Name;
        EXPECT_FALSE(At(reply.Json(), "status").AsBool()) << c.Name;
        EXPECT_FALSE(reply.Json().Find("web_token")) << c.Name;
    }
    EXPECT_TRUE(_state->All().empty());
}

TEST_F(WebFixture, ASocialAccountSignsInWithItsTokenSet)
{
    const std::string socialUid = "100000000000001";
    const auto accessToken = Sandbox::SocialAccessToken(SocialKey, socialUid);
    EXPECT_EQ(At(At(GamePost("fpt/token/facebook", {{"uid", socialUid}, {"access_token", "wrong"}}).Json(), "error"),
                 "error_code")
                  .AsInt64(),
              6);

    const auto set =
        GamePost("fpt/token/facebook",
                 {{"uid", socialUid}, {"device_type", "android"}, {"device_id", "d"}, {"access_token", accessToken}})
            .Json();
    ASSERT_FALSE(set.Find("error"));
    EXPECT_EQ(std::to_string(At(set, "uid").AsInt64()), socialUid);

    const auto login =
        GamePost("login", {{"login_type", "facebook"}, {"uid", socialUid}, {"fpt", At(set, "token").AsString()}})
            .Json();
    ASSERT_TRUE(At(login, "status").AsBool());
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    EXPECT_EQ(_state->Find(uid)->Identity, socialUid);

    const auto renewed =
        GamePost("fpt/refresh",
                 {{"uid", socialUid}, {"secret", At(set, "secret").AsString()}, {"token", At(set, "token").AsString()}})
            .Json();
    ASSERT_FALSE(renewed.Find("error"));
    EXPECT_EQ(At(At(GamePost("fpt/refresh", {{"uid", socialUid},
                                             {"secret", At(set, "secret").AsString()},
                                             {"token", At(set, "token").AsString()}})
                        .Json(),
                    "error"),
                 "error_code")
                  .AsInt64(),
              3);
    EXPECT_FALSE(
        At(GamePost("login", {{"login_type", "facebook"}, {"uid", socialUid}, {"fpt", At(set, "token").AsString()}})
               .Json(),
           "status")
            .AsBool());
    const auto again =
        GamePost("login", {{"login_type", "facebook"}, {"uid", socialUid}, {"fpt", At(renewed, "token").AsString()}})
            .Json();
    EXPECT_EQ(At(At(again, "user"), "uid").AsInt64(), uid);
}

TEST_F(WebFixture, TheDailyBonusIsPaidOnceADay)
{
    const auto login = GuestLogin("device-1");
    const auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto before = _state->Find(uid)->Chips;

    // A taken bonus is answered as taken; the client adds the VIP grade's part to the total.
    const auto claim = GamePost("bonus/daily", {{"claim_daily_bonus", "1"}}, token).Json();
    EXPECT_EQ(At(claim, "status").AsInt64(), 3);
    EXPECT_EQ(At(claim, "error").AsString(), "");
    const auto paid =
        At(claim, "total_daily_bonus").AsInt64() + At(claim, "additional_bonus_to_main_bonus_by_vip").AsInt64();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(_state->Find(uid)->Chips, before + paid);
    EXPECT_EQ(At(claim, "count_down").AsInt64(), 24 * 3600);
    // The next bonus's date is written as the game writes its dates, the day first.
    EXPECT_EQ(At(claim, "next_bonus_date").AsString(),
              (_clock.UtcNow() + Runtime::TimeSpan::FromHours(24)).ToString("dd-MM-yyyy HH:mm"));

    const auto twice = GamePost("bonus/daily", {{"claim_daily_bonus", "1"}}, token).Json();
    EXPECT_EQ(At(twice, "status").AsInt64(), 0);
    EXPECT_NE(At(twice, "error").AsString(), "");
    EXPECT_EQ(_state->Find(uid)->Chips, before + paid);

    _clock.Advance(Runtime::TimeSpan::FromHours(25));
    const auto nextDay = GamePost("bonus/daily", {{"claim_daily_bonus", "3"}}, token).Json();
    EXPECT_EQ(At(nextDay, "current_sequence").AsInt64(), 2);
    EXPECT_EQ(_state->Find(uid)->Chips, before + paid + At(nextDay, "total_daily_bonus_by_novum").AsInt64() +
                                            At(nextDay, "novum_vip_additional_amount").AsInt64());
}

TEST_F(WebFixture, AReceiptCreditsItsProductOnce)
{
    const auto login = GuestLogin("device-1");
    const auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto products = GameGet("product/mobile", {}, token).Json();
    const auto& product = At(At(products, "DEFAULT"), "products").AsArray().at(0);
    const auto productId = At(product, "id").AsString();
    const auto amount = std::stoll(At(product, "interval").AsString());
    const auto receipt = JsonValue(JsonValue::Members{
        {"orderId", "GPA.1"}, {"packageName", "p"}, {"productId", productId}, {"purchaseToken", "t"}});
    const auto before = _state->Find(uid)->Chips;

    auto send = [&](const std::string& json) {
        return At(GamePost("purchase/mobile/callback", {{"uid", std::to_string(uid)}, {"json", json}}, token).Json(),
                  "status")
            .AsInt64();
    };
    EXPECT_EQ(send(receipt.ToString()), 1);
    EXPECT_EQ(send(receipt.ToString()), 2);
    EXPECT_EQ(send("{\"orderId\":\"GPA.2\",\"productId\":\"unknown\"}"), 0);
    EXPECT_EQ(send("not json"), 0);
    EXPECT_EQ(_state->Find(uid)->Chips, before + amount);
    EXPECT_GT(_state->Find(uid)->VipPoints, 0);
}

TEST_F(WebFixture, MalformedRequestsAreAnsweredAndTheServerCarriesOn)
{
    const auto token = At(GuestLogin("device-1"), "web_token").AsString();
    EXPECT_EQ(GameRaw("POST", "login", "%%%&&==&%zz", "application/x-www-form-urlencoded").Status, 200);
    EXPECT_EQ(GameRaw("POST", "login", std::string("\0\xff\xfe binary", 10), "application/octet-stream").Status, 200);
    EXPECT_EQ(
        GameRaw("POST", "bonus/daily", "claim_daily_bonus=abc", "application/x-www-form-urlencoded", token).Status,
        200);
    EXPECT_EQ(GameRaw("POST", "purchase/mobile/callback", "json=%7B%7B%7B", "application/x-www-form-urlencoded", token)
                  .Status,
              200);
    EXPECT_EQ(GameRaw("PUT", "vip", "", "text/plain", token).Status, 405);
    EXPECT_EQ(GameGet("no/such/path", {}, token).Status, 404);
    EXPECT_EQ(GameGet("//announcement", {}, token).Status, 200);

    EXPECT_EQ(MakerPost("log/v1/app/1/level/Info", "{\"unterminated\": ").Status, 400);
    EXPECT_EQ(MakerPost("track/events", std::string(300, '[')).Status, 400);
    EXPECT_EQ(MakerPost("log/v1/app/1/levels", "not gzip", {{"Content-Encoding", "gzip"}}).Status, 400);

    EXPECT_EQ(GameGet("announcement", {}, token).Status, 200);
}

TEST_F(WebFixture, ATestCanScriptAnyReply)
{
    const auto token = At(GuestLogin("device-1"), "web_token").AsString();
    _servers->Game().Script("reward_center", Sandbox::HttpReply::Text("down", 503));
    EXPECT_EQ(GameGet("reward_center", {}, token).Status, 503);
    _servers->Game().ClearScripts();
    EXPECT_EQ(GameGet("reward_center", {}, token).Status, 200);
}

TEST_F(WebFixture, ChipsAndLevelSurviveARestart)
{
    TemporaryFolder folder;
    Open(folder.Path());
    const auto login = GuestLogin("device-1");
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto oldToken = At(login, "web_token").AsString();
    GamePost("bonus/daily", {{"claim_daily_bonus", "1"}}, oldToken);
    _state->AddExperience(uid, 250);
    const auto chips = _state->Find(uid)->Chips;

    Open(folder.Path());
    EXPECT_EQ(GameGet("user/features", {}, oldToken).Status, 401);
    const auto again = GuestLogin("device-1");
    EXPECT_EQ(At(At(again, "user"), "uid").AsInt64(), uid);
    EXPECT_FALSE(At(again, "is_new_user").AsBool());
    EXPECT_EQ(_state->Find(uid)->Chips, chips);
    EXPECT_EQ(Sandbox::ProgressOf(_state->Find(uid)->TotalExperience).Level, 2);
    // The bonus of that day stays claimed.
    EXPECT_EQ(At(GameGet("bonus/daily", {}, At(again, "web_token").AsString()).Json(), "status").AsInt64(), 0);
}

} // namespace

namespace {

TEST_F(WebFixture, TheChipOfferRunsForPlayersLowOnChips)
{
    const auto login = GuestLogin("device-1");
    const auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    const auto products = GameGet("product/mobile", {}, token).Json();
    const auto threshold = At(At(At(products, "CHIP_OFFER"), "rules"), "threshold").AsInt64();
    EXPECT_GE(At(At(products, "AUTO_CAMPAIGN"), "products").AsArray().size(), 3u);
    EXPECT_GT(At(At(At(products, "AUTO_CAMPAIGN"), "campaign_details"), "countdown").AsInt64(), 0);

    auto available = [&] {
        const auto status =
            GameGet("product/campaign/status", {{"uid", std::to_string(uid)}, {"campaign", "CHIP_OFFER"}}, token);
        return At(status.Json(), "isAvailable").AsBool();
    };
    EXPECT_FALSE(available());
    _state->AddChips(uid, threshold - 1 - _state->Find(uid)->Chips);
    EXPECT_TRUE(available());

    const auto offer = At(At(At(products, "CHIP_OFFER"), "products").AsArray().at(0), "id").AsString();
    const auto receipt = R"({"orderId":"GPA.7","packageName":"p","productId":")" + offer + R"(","purchaseToken":"t"})";
    EXPECT_EQ(At(GamePost("purchase/mobile/callback", {{"json", receipt}}, token).Json(), "status").AsInt64(), 1);
    EXPECT_FALSE(available());
}

TEST_F(WebFixture, OffersSwitchedOnAppearForEveryPlayerAndTheGiftPaysOnce)
{
    Open({}, {.SpecialOffer = true,
              .ChipOfferForEveryone = true,
              .PersonalGift = 25'000,
              .WallPromotionCurrency = "ticket",
              .WallPromotionMultiplier = 3});
    const auto login = GuestLogin("device-offers");
    const auto token = At(login, "web_token").AsString();
    const auto uid = At(At(login, "user"), "uid").AsInt64();
    EXPECT_FALSE(At(At(login, "for_you_popup"), "is_claimed").AsBool());
    EXPECT_EQ(At(At(login, "for_you_popup"), "amount").AsInt64(), 25'000);

    // The special offer's packages name their campaign, with the amount before it and the VIP grade's extra.
    int special = 0;
    const auto catalogue = GameGet("product/mobile", {}, token).Json();
    for (const auto& product : At(At(catalogue, "DEFAULT"), "products").AsArray())
        if (const auto* campaign = product.Find("campaign"); campaign && campaign->IsString()) {
            ++special;
            EXPECT_GT(std::stoll(At(product, "old_interval").AsString()), 0);
            EXPECT_GT(At(product, "vip_interval").AsInt64(), std::stoll(At(product, "interval").AsString()));
        }
    EXPECT_EQ(special, 4);
    const auto status =
        GameGet("product/campaign/status", {{"uid", std::to_string(uid)}, {"campaign", "CHIP_OFFER"}}, token);
    EXPECT_TRUE(At(status.Json(), "isAvailable").AsBool()) << "whatever the balance";
    // The client asks only below the package's threshold, which a rich player must not reach either.
    EXPECT_GT(At(At(At(catalogue, "CHIP_OFFER"), "rules"), "threshold").AsInt64(), 1'000'000'000);

    const auto wall = GameGet("tapjoy/status", {}, token).Json();
    EXPECT_TRUE(At(At(wall, "campaign_status"), "ticket").AsBool());
    EXPECT_EQ(At(At(wall, "multiplier"), "ticket").AsInt64(), 3);

    const auto before = _state->Find(uid)->Chips;
    EXPECT_EQ(GamePost("for_you/reward", {}, token).Status, 200);
    EXPECT_EQ(GamePost("for_you/reward", {}, token).Status, 200);
    EXPECT_EQ(_state->Find(uid)->Chips, before + 25'000) << "paid once";
    EXPECT_TRUE(At(At(GuestLogin("device-offers"), "for_you_popup"), "is_claimed").AsBool());
}

} // namespace
