#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvanePayments/Catalog/CatalogService.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/Model/PurchaseResults.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Payments::IAP;
using Corvane::Core::DevicePlatform;
using Corvane::Core::Json;
using Corvane::Core::VariantMap;
using Runtime::TimeSpan;

TEST(PurchaseModel, PricesReadExactlyAndPrintAsTheCatalogueShowsThem)
{
    EXPECT_EQ(Decimal::Parse(" 4.99 ")->Micros(), 4'990'000);
    EXPECT_EQ(Decimal::Parse("1,234.5")->ToCurrencyText(), "$1,234.50");
    EXPECT_FALSE(Decimal::Parse("four").has_value());
    EXPECT_EQ(Decimal::FromMicros(1'990'000).ToString(), "1.99");

    const auto fields =
        Json::Deserialize(R"({"id":"chips_1","product_code":null,"product_id":"com.q.chips1","price_amount":"4.99"})");
    const auto item = PurchasableItem::FromDictionary(fields.AsDictionary());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ProductCode, "chips_1");
    EXPECT_EQ(item->PriceAmount.Micros(), 4'990'000);
    EXPECT_FALSE(PurchasableItem::FromDictionary(Json::Deserialize(R"({"id":"x"})").AsDictionary()));
}

TEST(PurchaseModel, SanitizedProductIdsReverseTheirPartsAndAreCut)
{
    EXPECT_EQ(GetSanitizedProductId(std::string("com.example.coins100")), "coins100.example.com");
    EXPECT_EQ(GetSanitizedProductId(std::string("plain")), "plain");
    EXPECT_EQ(GetSanitizedProductId(std::string(50, 'a')).size(), 45u);
}

TEST(PurchaseModel, SettingsDeriveTheStoreItsNamesAndAddresses)
{
    using Corvane::Core::DevicePlatform;
    struct Case
    {
        DevicePlatform Platform;
        std::optional<AndroidStore> Override;
        std::string Name;
        std::string Sku;
        bool Mobile;
        bool MetadataOnlyInInitialize;
    };
    for (const Case& c : std::vector<Case>{
             {DevicePlatform::Android, std::nullopt, "google_play", "GOOGLE_PLAY", true, true},
             {DevicePlatform::Android, AndroidStore::Stripe, "direct_pay_android", "DIRECT_PAY_ANDROID", false, false},
             {DevicePlatform::Amazon, std::nullopt, "amazon", "AMAZON", true, false},
             {DevicePlatform::Amazon, AndroidStore::GooglePlay, "google_play", "GOOGLE_PLAY", true, true},
         }) {
        InAppPurchaseSettings::Builder builder(c.Platform, "/data");
        builder.AndroidStoreOverride = c.Override;
        const InAppPurchaseSettings settings = builder.Build();
        EXPECT_EQ(settings.ActiveStoreName(), c.Name);
        EXPECT_EQ(settings.GameSku(), c.Sku);
        EXPECT_EQ(settings.CatalogFile(), c.Sku + ".json");
        EXPECT_EQ(settings.IsActiveStoreMobile(), c.Mobile);
        EXPECT_EQ(settings.SendMetadataOnlyInInitialize(), c.MetadataOnlyInInitialize);
    }

    InAppPurchaseSettings::Builder builder(DevicePlatform::Android, "/data");
    builder.CorvaneAppId = "tarvo app";
    builder.GameSkuLabel = "beta";
    builder.Environment = Environment::Dev;
    EXPECT_EQ(builder.Build().GameSku(), "GOOGLE_PLAY-beta");
    EXPECT_EQ(builder.Build().CatalogUrl(), "https://127.0.0.1/iap/smoke/catalog/tarvo app/GOOGLE_PLAY-beta.json");
    EXPECT_EQ(builder.Build().CorvaneStoreBaseUrl(), "https://127.0.0.1/store-dev/tarvo%20app");
    builder.StoreInit.MaxRetries = 3;
    builder.LocalEnvironmentIp = "10.0.0.1";
    const InAppPurchaseSettings copy = InAppPurchaseSettings::Builder(builder.Build()).Build();
    EXPECT_EQ(copy.Values().StoreInit.MaxRetries, InAppPurchaseSettings::Unbounded);
    EXPECT_EQ(copy.Values().LocalEnvironmentIp, "127.0.0.1");
    EXPECT_EQ(copy.Values().GameSkuLabel, "beta");
}

TEST(PurchaseModel, SettersOfABuiltObjectReachWhatTheLibraryReadsAndSerialisingLeavesThemAlone)
{
    InAppPurchaseSettings settings = InAppPurchaseSettings::Builder(DevicePlatform::Android, "/data").Build();
    EXPECT_EQ(settings.TransactionRetryInitialDelay(), TimeSpan::FromSeconds(60));
    EXPECT_EQ(settings.CompleteTransactionRetryInitialDelay(), TimeSpan::FromMilliseconds(60));
    EXPECT_FALSE(settings.StripeAppId().has_value());

    settings.SetCorvaneAppId("5004606");
    settings.SetEnvironment(Environment::Staging);
    settings.SetAndroidStoreOverride(AndroidStore::Amazon);
    settings.SetTransactionRetryInitialDelay(TimeSpan::FromSeconds(2));
    settings.SetTransactionMaxRetryDelay(TimeSpan::FromSeconds(15));
    settings.SetTransactionRetryIntervalMultiplier(1.2);
    settings.SetStripeAppId("stripe");

    EXPECT_EQ(settings.CatalogUrl(), "https://127.0.0.1/iap/staging/catalog/5004606/AMAZON.json");
    EXPECT_EQ(settings.Values().Transaction.InitialDelay, TimeSpan::FromSeconds(2));
    EXPECT_EQ(settings.Values().Transaction.MaxDelay, TimeSpan::FromSeconds(15));
    EXPECT_DOUBLE_EQ(settings.Values().Transaction.Multiplier, 1.2);
    EXPECT_EQ(settings.TransactionMaxRetries(), 100);

    settings.OnBeforeSerialize();
    settings.OnAfterDeserialize();
    EXPECT_EQ(settings.CatalogUrl(), "https://127.0.0.1/iap/staging/catalog/5004606/AMAZON.json");
    EXPECT_EQ(settings.TransactionRetryInitialDelay(), TimeSpan::FromSeconds(2));
    EXPECT_EQ(settings.StripeAppId(), "stripe");
}

TEST(PurchaseModel, TextFormsOfAPurchaseHideItsReceiptSignatureAndToken)
{
    auto purchase = std::make_shared<PurchaseData>("GPA.1", "{\"purchaseToken\":\"tok-secret\"}", "2026-01-01");
    purchase->GooglePlay = GooglePlayData{"sig-secret", "com.quadrel", 5, "tok-secret"};
    const TransactionData transaction("com.q.chips", TransactionState::Completed, nullptr, purchase);
    for (const std::string& text : {transaction.ToString(), purchase->ToString(), purchase->GooglePlay->ToString()}) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        EXPECT_NE(text.find(MaskedSecret), std::string::npos) << text;
    }
    EXPECT_NE(transaction.ToString().find("GPA.1"), std::string::npos);
}

TEST(PurchaseModel, ACompletedCopyOfAPendingTransactionKeepsTheRequestTheServerNamed)
{
    auto pending = std::make_shared<TransactionData>("com.q.chips", TransactionState::Pending, nullptr,
                                                     std::make_shared<PurchaseData>("GPA.1", "r", "d"));
    pending->SetRequest(RequestData{"req-1", VariantMap{{"source", "shop"}}, PurchasableItem("com.q.chips")});
    const TransactionPtr completed = pending->ToCompleted(pending);
    ASSERT_NE(completed, pending);
    EXPECT_EQ(completed->State, TransactionState::Completed);
    ASSERT_TRUE(completed->Request);
    EXPECT_EQ(completed->Request->RequestId, "req-1");
    EXPECT_EQ(completed->Purchase, pending->Purchase);
    EXPECT_TRUE(*completed == TransactionData("com.q.chips", TransactionState::Completed, nullptr, pending->Purchase));
}

TEST(PurchaseModel, ACatalogueVerifiesAgainstItsDigestInEitherCase)
{
    const std::string catalog = R"([{"product_code":"c1","product_id":"com.q.c1","usd_amount":1.99}])";
    const std::string digest = Platform::ToHex(Platform::HmacSha256("key", catalog));
    EXPECT_TRUE(CatalogService::VerifyCatalog(catalog, digest, std::string("key")).IsSuccessful());
    EXPECT_FALSE(CatalogService::VerifyCatalog(catalog, digest, std::string("other")).IsSuccessful());
    EXPECT_FALSE(CatalogService::VerifyCatalog(catalog, std::nullopt, std::string("key")).IsSuccessful());

    InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, "/data");
    const auto settings = std::make_shared<const InAppPurchaseSettings>(builder.Build());
    CatalogService service(nullptr, "https://catalog", Runtime::TimeSpan::FromSeconds(1), std::string("key"), settings);
    const auto parsed = service.ParseProducts(
        R"({"catalog":)" + catalog + R"(,"digest":")" + digest + R"(","generatedTimestamp":1700000000})", std::nullopt);
    ASSERT_TRUE(parsed.IsSuccessful());
    EXPECT_EQ(parsed.SuccessValue().Products.at(0).UsdAmount.Micros(), 1'990'000);
    EXPECT_EQ(parsed.SuccessValue().CatalogTimestamp.ToUnixSeconds(), 1'700'000'000);
    const std::string empty = "[]";
    EXPECT_EQ(service
                  .ParseProducts(R"({"catalog":[],"digest":")" + Platform::ToHex(Platform::HmacSha256("key", empty)) +
                                     R"("})",
                                 std::nullopt)
                  .ErrorValue(),
              FetchCatalogProductsError::NoProducts);
}

} // namespace
