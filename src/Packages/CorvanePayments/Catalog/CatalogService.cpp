/*
 * Downloads a catalogue, checks its digest and turns it into products. FetchProducts builds a
 * retrier from the settings, the retrier calls Download for its attempts, and the final web result
 * goes to ParseProducts. That method can also be called directly with a text and no web result. It
 * passes the catalogue list through VerifyCatalog before it builds a single product, and reports
 * failures as FetchCatalogProductsError codes.
 */
#include "Packages/CorvanePayments/Catalog/CatalogService.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

namespace Corvane::Payments::IAP {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
using Core::WebResult;
using Runtime::Task;

namespace {

// The sizes are compared first, because std::equal without an end for b would read past a shorter
// one. The casts keep negative char values out of tolower, which is undefined for them.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// webClient may be null, which Download answers with an error result; settings may not, since
// FetchProducts dereferences it. Without a shared key VerifyCatalog fails, so no catalogue is
// accepted.
CatalogService::CatalogService(std::shared_ptr<Core::WebClientBase> webClient, std::string url,
                               Runtime::TimeSpan timeout, std::optional<std::string> sharedKey,
                               std::shared_ptr<const InAppPurchaseSettings> settings) :
    _webClient(std::move(webClient)), _url(std::move(url)), _timeout(timeout), _sharedKey(std::move(sharedKey)),
    _settings(std::move(settings))
{}

Task<WebResult> CatalogService::Download()
{
    const auto request = _webClient ? _webClient->CreateRequest(Core::WebMethod::Get, _url, std::nullopt) : nullptr;
    if (!request) {
        // Further attempts could not succeed without a client, so the retrier is stopped before
        // the error is returned.
        if (_retrier)
            _retrier->Stop();
        return Task<WebResult>::FromResult(
            WebResult(nullptr, nullptr, false, Core::WebError::UnknownError, "The web client has been disposed"));
    }
    request->SetTimeoutTimeSpan(_timeout);
    return request->Send();
}

Task<FetchCatalogProductsResult> CatalogService::FetchProducts()
{
    Task<WebResult> download;
    // A failure to set up the retrier becomes an unsuccessful web result, so callers get it
    // through the task as RequestFailed instead of as an exception.
    try {
        const RetryPolicy& policy = _settings->Values().Catalog;
        // Held weakly: the source holds its retrier, so that a disposed web client can stop it.
        _retrier = New<Core::RetryHelper<WebResult>>(
            [weak = std::weak_ptr(Self(this))] {
                // The service may be gone by the time of a later attempt; the attempt then ends as
                // canceled.
                const auto self = weak.lock();
                return self ? self->Download() : Task<WebResult>::Canceled();
            },
            policy.MaxRetries, policy.InitialDelay, policy.Multiplier, policy.MaxDelay, nullptr,
            _settings->Values().ThreadDispatcher);
        download = _retrier->RunTask();
    } catch (const std::exception& failure) {
        download = Task<WebResult>::FromResult(WebResult(nullptr, nullptr, true, Core::WebError::UnknownError,
                                                         failure.what(), nullptr, std::current_exception()));
    }
    // The strong reference keeps the service alive until the download ends, as the continuation
    // needs _url and ParseProducts.
    return download.Then([self = Self(this)](const WebResult& result) {
        if (!result.IsSuccessful())
            return FetchCatalogProductsResult::Error(FetchCatalogProductsError::RequestFailed,
                                                     "Web request Error downloading the catalog at: " + self->_url +
                                                         ". Result=" + result.ToString() +
                                                         ", code=s3_catalog_failure, category=s3_request_failed",
                                                     result.ErrorInfo());
        const auto& response = result.Response();
        return self->ParseProducts(response ? response->Text() : std::nullopt, result);
    });
}

FetchCatalogProductsResult CatalogService::ParseProducts(std::optional<std::string> text,
                                                         const std::optional<WebResult>& result)
{
    if (!text || text->empty())
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::EmptyResponse,
                                                 "Catalog response is empty. Check S3 content at: " + _url +
                                                     ". Result=" + (result ? result->ToString() : text.value_or("")) +
                                                     ", code=s3_catalog_failure, category=s3_response_null_or_empty");
    const Variant document = Core::Json::Deserialize(*text);
    // root and the catalogue list point into document, so it has to outlive both.
    const VariantMap* root = document.AsDictionary();
    if (!root)
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::InvalidResponse,
                                                 "Could not parse the catalog response. strResponse=" + *text +
                                                     ", code=s3_catalog_failure, category=s3_catalog_invalid");
    const auto digest = CollectionsUtil::FindString(*root, "digest");
    const auto generated = CollectionsUtil::GetNullableLong(*root, "generatedTimestamp");
    // Without a generation time the moment of parsing is used.
    const Runtime::DateTime timestamp =
        generated ? Runtime::DateTime::FromUnixSeconds(*generated) : Runtime::DateTime::UtcNow();
    const VariantList* catalog = CollectionsUtil::GetList(*root, "catalog");
    // Only a missing list fails here; an empty one still has to pass the digest check and then
    // ends as NoProducts.
    if (!catalog)
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::EmptyResponse,
                                                 "Catalog cannot be null.  strResponse=" + *text + " url=" + _url +
                                                     " code=s3_catalog_failure category=s3_catalog_empty");
    // The digest covers the list as Json::Serialize writes it, not the downloaded characters. A
    // change to the serializer's key order or number format would therefore make matching
    // catalogues fail.
    const Core::Result<> verified = VerifyCatalog(Core::Json::Serialize(*catalog), digest, _sharedKey);
    if (!verified.IsSuccessful())
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::InvalidDigest,
                                                 verified.ErrorInfo()->Message());
    CatalogProducts products{{}, timestamp};
    for (const Variant& element : *catalog) {
        const VariantMap* fields = element.AsDictionary();
        if (!fields)
            continue;
        try {
            CatalogProduct product = CatalogProduct::FromDictionary(*fields);
            // Products lacking a code or a product id are left out silently: of three entries, one
            // a bare number and one without product_id, a single product remains.
            if (product.IsValid())
                products.Products.push_back(std::move(product));
        } catch (const std::exception&) {
            // A product whose billing period does not read is dropped like any invalid one.
        }
    }
    if (products.Products.empty())
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::NoProducts);
    return FetchCatalogProductsResult::Success(std::move(products));
}

Core::Result<> CatalogService::VerifyCatalog(const std::string& data, const std::optional<std::string>& digest,
                                             const std::optional<std::string>& key)
{
    // All three checks run before the result is tested, and passing them is what allows key and
    // digest to be dereferenced below.
    Core::MultiPreconditions checks;
    checks.True(!data.empty(), "data");
    checks.True(digest.has_value(), "digest");
    checks.True(key.has_value(), "key");
    if (!checks.IsSuccessful())
        return Core::Result<>::Error(Core::ErrorCode(), checks.ErrorMessage());
    std::string computed = Platform::ToHex(Platform::HmacSha256(*key, data));
    // Upper case matters only for the error text, as the comparison ignores case. HMAC-SHA256
    // gives 32 bytes, so a digest of other than 64 digits fails on length alone.
    for (char& c : computed)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (EqualIgnoringCase(computed, *digest))
        return Core::Result<>::Success();
    return Core::Result<>::Error(Core::ErrorCode(), "Invalid catalog digest. code=s3_catalog_failure "
                                                    "category=s3_catalog_invalid_digest digest=" +
                                                        *digest + " computed_digest=" + computed + " Data=" + data);
}

} // namespace Corvane::Payments::IAP
