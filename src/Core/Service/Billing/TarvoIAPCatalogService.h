#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Packages/CorvanePayments/Catalog/CatalogServiceBase.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class ProductsData;

/// The purchase library's catalogue, made each time from the products that the game's web API sent: chips, tickets,
/// wheels and offers, in that order. Nothing is fetched and no catalogue text is read.
class TarvoIAPCatalogService final : public Corvane::Payments::IAP::CatalogServiceBase
{
public:
    using FetchCatalogProductsResult = Corvane::Payments::IAP::FetchCatalogProductsResult;

    explicit TarvoIAPCatalogService(std::shared_ptr<ProductsData> products);

    Runtime::Task<FetchCatalogProductsResult> FetchProducts() override;
    /// Both arguments play no part: the catalogue always comes from the products model.
    FetchCatalogProductsResult ParseProducts(std::optional<std::string> text,
                                             const std::optional<Corvane::Core::WebResult>& result) override;

    static Corvane::Payments::IAP::CatalogProduct ConvertPaymentItemToCatalogProduct(const ProductItem& product,
                                                                                     const std::string& category);

private:
    std::shared_ptr<ProductsData> _products;
};

} // namespace Quadrel::Core
