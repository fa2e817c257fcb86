#pragma once

#include "Packages/CorvaneCore/Net/WebClientBase.h"
#include "Packages/CorvaneCore/Tasks/RetryHelper.h"
#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"

namespace Corvane::Payments::IAP {

/// The library's own catalogue source: downloads the maker's signed catalogue file, with retries, and checks its
/// digest with the shared key.
class CatalogService final : public CatalogServiceBase
{
public:
    CatalogService(std::shared_ptr<Core::WebClientBase> webClient, std::string url, Runtime::TimeSpan timeout,
                   std::optional<std::string> sharedKey, std::shared_ptr<const InAppPurchaseSettings> settings);

    Runtime::Task<FetchCatalogProductsResult> FetchProducts() override;
    FetchCatalogProductsResult ParseProducts(std::optional<std::string> text,
                                             const std::optional<Core::WebResult>& result) override;

    /// HMAC-SHA256 of the text under the key, in hexadecimal, compared with the digest ignoring case.
    static Core::Result<> VerifyCatalog(const std::string& data, const std::optional<std::string>& digest,
                                        const std::optional<std::string>& key);

private:
    Runtime::Task<Core::WebResult> Download();

    std::shared_ptr<Core::WebClientBase> _webClient;
    std::string _url;
    Runtime::TimeSpan _timeout;
    std::optional<std::string> _sharedKey;
    std::shared_ptr<const InAppPurchaseSettings> _settings;
    std::shared_ptr<Core::RetryHelper<Core::WebResult>> _retrier;
};

} // namespace Corvane::Payments::IAP
