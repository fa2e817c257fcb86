#pragma once

#include "Packages/CorvanePayments/Catalog/CatalogProduct.h"
#include "Packages/CorvanePayments/Model/StoreProduct.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

/// One item of the merged catalogue that the game can sell: the catalogue's view of a product, with the store's title
/// and price laid over it once the store has answered.
struct PurchasableItem
{
    PurchasableItem() = default;
    explicit PurchasableItem(std::string productId) : ProductId(std::move(productId)) {}
    /// The catalogue's values priced in USD, then the store product's name, description, price and id over them.
    PurchasableItem(const CatalogProduct& catalog, const std::optional<StoreProduct>& store);

    std::optional<std::string> ProductCode;
    int GameSkuId = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> DisplayPrice;
    Decimal PriceAmount;
    std::optional<std::string> Currency;
    std::optional<std::string> ProductId;
    /// "consumable", "subscription" or "durable".
    std::optional<std::string> Type;
    std::optional<std::vector<std::string>> Tags;
    std::optional<Core::VariantMap> Metadata;
    std::vector<std::pair<std::string, std::int64_t>> Adjustments;
    bool Subscription = false;
    std::optional<BillingPeriod> Period;
    std::optional<StoreProduct> StoreInfo;
    std::optional<CatalogProduct> CatalogInfo;

    bool Validate() const { return ProductCode && ProductId; }

    Core::VariantMap ToDictionary() const;
    /// None without both a product code and a product id.
    static std::optional<PurchasableItem> FromDictionary(const Core::VariantMap* dict);

    /// Description and the store's and catalogue's views are not compared.
    bool operator==(const PurchasableItem& other) const;
    std::string ToString() const;
};

} // namespace Corvane::Payments::IAP
