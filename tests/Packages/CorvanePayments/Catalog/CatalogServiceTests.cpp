#include "Packages/CorvanePayments/Catalog/CatalogService.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

namespace {

using namespace Corvane::Payments::IAP;

class CatalogDownload : public Corvane::Testing::ServiceClientFixture
{
protected:
    std::shared_ptr<CatalogService> Service(std::optional<std::string> key)
    {
        InAppPurchaseSettings::Builder builder(Corvane::Core::DevicePlatform::Android, "/data");
        builder.ThreadDispatcher = _dispatcher;
        const auto settings = std::make_shared<const InAppPurchaseSettings>(builder.Build());
        return New<CatalogService>(_web, "https://catalog.example/GOOGLE_PLAY.json", Runtime::TimeSpan::FromSeconds(10),
                                   std::move(key), settings);
    }

    static std::string Document(const std::string& key)
    {
        const std::string catalog = R"([{"product_code":"c1","product_id":"com.q.c1","usd_amount":0.99}])";
        return R"({"catalog":)" + catalog + R"(,"digest":")" + Platform::ToHex(Platform::HmacSha256(key, catalog)) +
               R"(","generatedTimestamp":1700000000})";
    }
};

TEST_F(CatalogDownload, AFailedDownloadIsRetriedAndASignedCatalogueIsRead)
{
    const auto fetch = Service(std::string("shared"))->FetchProducts();
    RunUntil([this] { return _web->Requests.size() == 1; });
    EXPECT_EQ(_web->Last().Url(), "https://catalog.example/GOOGLE_PLAY.json");
    _web->Last().Reply(503, "down");
    ASSERT_TRUE(RunUntil([this] { return _web->Requests.size() == 2; }));
    _web->Last().Reply(200, Document("shared"));
    const FetchCatalogProductsResult result = Await(fetch);
    ASSERT_TRUE(result.IsSuccessful());
    EXPECT_EQ(result.SuccessValue().Products.at(0).ProductId, "com.q.c1");
}

TEST_F(CatalogDownload, ACatalogueSignedWithAnotherKeyOrNoneIsRefused)
{
    for (const std::optional<std::string>& key : {std::optional<std::string>("shared"), std::optional<std::string>()}) {
        const auto fetch = Service(key)->FetchProducts();
        RunUntil([this] { return !_web->Requests.empty() && !_web->Last().IsAnswered(); });
        _web->Last().Reply(200, Document("other"));
        EXPECT_EQ(Await(fetch).ErrorValue(), FetchCatalogProductsError::InvalidDigest);
    }
}

TEST_F(CatalogDownload, FourFailuresEndTheDownload)
{
    const auto fetch = Service(std::string("shared"))->FetchProducts();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(_web->Requests.size()) == attempt; }));
        _web->Last().Reply(500, "");
    }
    EXPECT_EQ(Await(fetch).ErrorValue(), FetchCatalogProductsError::RequestFailed);
    EXPECT_EQ(_web->Requests.size(), 4u);
}

} // namespace
