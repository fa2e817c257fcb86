/*
 * Checks that a reward grant is sent with the app id as a whole number, and that an id which is
 * not one fails before anything is sent. The app id comes from shared client parameters, so each
 * test sets it first and clears it at the end.
 */
#include "Packages/CorvaneAds/Managed/AdEngineRequestFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(AdEngineRequestsTest, TheRewardGrantNeedsAWholeNumberAppId)
{
    // The reply is not JSON, yet the request succeeds: its body does not matter.
    _http->On("rewardedAdComplete", "ignored");
    ClientParameters::Instance().AppId = "4711";
    bool done = false;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_http, "https://ads.test"}, "p-1")
        ->Execute(Credit(), "unit-7", [&] { done = true; }, [](const auto&) { FAIL(); }, 5);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const Core::VariantMap data = *Body("rewardedAdComplete").AsDictionary()->Find("customData")->AsDictionary();
    EXPECT_EQ(*data.Find("appId")->AsInteger(), 4711);
    EXPECT_EQ(*data.Find("playerId")->AsString(), "p-1");
    EXPECT_EQ(*data.Find("adUnitId")->AsString(), "unit-7");
    // The time stamp is in milliseconds; one in seconds would be a thousand times smaller and fail
    // here.
    EXPECT_GT(*data.Find("timestamp")->AsInteger(), 1'600'000'000'000);

    ClientParameters::Instance().AppId = "app";
    std::optional<std::string> why;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_http, "https://ads.test"}, "p-1")
        ->Execute(Credit(), "unit-7", [] { FAIL(); }, [&](const auto& text) { why = text; }, 5);
    // Checked without running the loop, so the failure callback has to come from within Execute.
    EXPECT_TRUE(why.has_value());
    EXPECT_EQ(_http->Count("rewardedAdComplete"), 1);
    ClientParameters::Instance().AppId.reset();
}

TEST_F(AdEngineRequestsTest, TheSandboxTakesARewardGrant)
{
    ClientParameters::Instance().AppId = "4711";
    bool done = false;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_engine, "https://ads.test", true}, "p-1")
        ->Execute(Credit(), "unit-7", [&] { done = true; }, [](const auto&) { FAIL(); }, 5);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(_engine->Api().Received().Matching("adEngine/rewardedAdComplete").size(), 1u);
    ClientParameters::Instance().AppId.reset();
}

} // namespace
} // namespace Corvane::Ads::Managed
