/*
 * Checks how CreateIAPSettings turns the build's environment and the host's settings into the
 * library's settings, and what a purchase does before the library exists. No store or server takes
 * part.
 */
#include "Core/Service/Billing/MobileBillingService.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

namespace IAP = Corvane::Payments::IAP;

class MobileBillingSettingsTest : public PlatformTest
{};

TEST_F(MobileBillingSettingsTest, TheBuildsEnvironmentChoosesAppIdAndLibraryEnvironment)
{
    struct Case
    {
        Environment Build;
        const char* AppId;
        IAP::Environment Library;
    };
    // Dev and Test share an app id and the library's Local environment; only Production differs.
    for (const Case& entry : {Case{Environment::Dev, "5004606", IAP::Environment::Local},
                              Case{Environment::Test, "5004606", IAP::Environment::Local},
                              Case{Environment::Production, "5004581", IAP::Environment::Production}}) {
        MobileBillingService::Services services;
        services.PersistentDataPath = DataFolder().string();
        services.GooglePublicKey = "key";
        const auto settings = MobileBillingService::CreateIAPSettings(services, entry.Build);
        EXPECT_EQ(settings.Values().CorvaneAppId, entry.AppId);
        EXPECT_EQ(settings.Values().Environment, entry.Library);
        EXPECT_EQ(settings.Values().GooglePublicKey, "key");
        EXPECT_EQ(settings.ActiveStore(), IAP::Store::GooglePlay);
        // Checked inside the loop, so the retry policy is the same for all three environments.
        const IAP::RetryPolicy& retry = settings.Values().Transaction;
        EXPECT_EQ(retry.MaxRetries, 100);
        EXPECT_EQ(retry.InitialDelay, Runtime::TimeSpan::FromSeconds(2));
        EXPECT_EQ(retry.MaxDelay, Runtime::TimeSpan::FromSeconds(15));
        EXPECT_DOUBLE_EQ(retry.Multiplier, 1.2);
    }
}

TEST_F(MobileBillingSettingsTest, TheAppIdsAreTheBuildsConfiguration)
{
    auto settings = std::make_shared<Platform::Settings>();
    settings->Set("DevCorvaneAppId", std::string("7000001"));
    settings->Set("ProdCorvaneAppId", std::string("7000002"));
    // Has to be provided before CreateIAPSettings runs, since the ids are looked up there. With no
    // such settings, the ids of the test above apply.
    Platform::Provide<Platform::Settings>(settings);
    MobileBillingService::Services services;
    services.PersistentDataPath = DataFolder().string();
    // A Test build takes the Dev entry; there is no separate key for it.
    EXPECT_EQ(MobileBillingService::CreateIAPSettings(services, Environment::Test).Values().CorvaneAppId, "7000001");
    EXPECT_EQ(MobileBillingService::CreateIAPSettings(services, Environment::Production).Values().CorvaneAppId,
              "7000002");
}

TEST_F(MobileBillingSettingsTest, APurchaseBeforeTheLibraryIsBuiltEndsAsNotInitialized)
{
    // Only constructed, never started. The refusal comes through the failure callback during the
    // call itself, so no frame is stepped, and a success would fail the test.
    MobileBillingService service({});
    std::vector<BillingStatus> failures;
    ProductItem product;
    product.Id = "chips";
    service.PurchaseItem(
        product, [](BillingResult) { FAIL(); }, [&](BillingStatus status) { failures.push_back(status); });
    EXPECT_EQ(failures, std::vector<BillingStatus>{BillingStatus::NotInitialized});
}

} // namespace
} // namespace Quadrel::Core::Testing
