/*
 * Turns the products model into the purchase library's catalogue on demand. FetchProducts calls
 * ParseProducts, which walks the product groups, converts each entry and answers with a list
 * stamped with the current time, or with an error when the list is empty. Nothing is kept between
 * calls, so a changed model shows up at the next fetch.
 */
#include "Core/Service/Billing/TarvoIAPCatalogService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

using namespace Corvane::Payments::IAP;
using Corvane::Core::VariantMap;

TarvoIAPCatalogService::TarvoIAPCatalogService(std::shared_ptr<ProductsData> products) : _products(std::move(products))
{
    Logger::Info("TarvoIAPCatalogService.Constructor: has been created.");
}

// The work is done before the task is returned. An exception is put into the task, so callers meet
// it where they await the result and not at the call.
Runtime::Task<FetchCatalogProductsResult> TarvoIAPCatalogService::FetchProducts()
{
    try {
        return Runtime::Task<FetchCatalogProductsResult>::FromResult(ParseProducts(std::nullopt, std::nullopt));
    } catch (...) {
        return Runtime::Task<FetchCatalogProductsResult>::FromException(std::current_exception());
    }
}

FetchCatalogProductsResult TarvoIAPCatalogService::ParseProducts(std::optional<std::string>,
                                                                 const std::optional<Corvane::Core::WebResult>&)
{
    std::vector<CatalogProduct> catalog;
    std::string log = "\n";
    // Does not look for duplicates: a product that is in two groups is listed twice, once per
    // category.
    const auto add = [&](const ProductItem& product, const std::string& category) {
        log += "productId: " + product.Id + ", category: " + category + "\n";
        catalog.push_back(ConvertPaymentItemToCatalogProduct(product, category));
    };
    const ProductsData& products = *_products;
    for (const ProductItem& product : products.Chips)
        add(product, "chips");
    // Tickets are the one group whose entries without an id are skipped.
    for (const ProductItem& product : products.Tickets)
        if (!product.Id.empty())
            add(product, "tickets");
    if (products.WheelProducts)
        for (const ProductItem& product : *products.WheelProducts)
            add(product, "wheels");
    if (products.DailyBonusOfferProduct())
        add(*products.DailyBonusOfferProduct(), "offer");
    // Only the first product of this campaign is offered, while the chip offer below adds its
    // whole list.
    if (products.AutoCampaignOffer && products.AutoCampaignOffer->Products &&
        !products.AutoCampaignOffer->Products->empty())
        add(products.AutoCampaignOffer->Products->front(), "offer");
    if (products.ChipOffer && products.ChipOffer->Products)
        for (const ProductItem& product : *products.ChipOffer->Products)
            add(product, "offer");
    Logger::Info("TarvoIAPCatalogService.ParseProducts: " + log);

    if (catalog.empty())
        return FetchCatalogProductsResult::Error(FetchCatalogProductsError::NoProducts);
    return FetchCatalogProductsResult::Success({std::move(catalog), Runtime::DateTime::Now()});
}

CatalogProduct TarvoIAPCatalogService::ConvertPaymentItemToCatalogProduct(const ProductItem& product,
                                                                          const std::string& category)
{
    VariantMap metadata;
    // The key is the same for every category, tickets included, and is left out when the product
    // yields no amount for the current culture.
    if (const auto amount = product.Amount(Util::CurrentCulture()))
        metadata.Set("chip_amount", *amount);
    // The category doubles as the adjustment's key: a "chips" product of 5000 gives {"chips":
    // 5000}. No price is set here.
    return CatalogProduct::FromDictionary(VariantMap{{"product_code", product.Id},
                                                     {"name", product.Id},
                                                     {"product_id", product.Id},
                                                     {"category", category},
                                                     {"adjustments", VariantMap{{category, product.AmountAsLong()}}},
                                                     {"metadata", std::move(metadata)},
                                                     {"subscription", false}});
}

} // namespace Quadrel::Core
