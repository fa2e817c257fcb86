#pragma once

#include "Core/Model/Store/PurchaseCurrency.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// A product as the store's catalogue prices it.
struct StoreCatalogItem
{
    std::string ProductId;
    double PriceAmount = 0;
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
};

/// Every product the game can sell as the web API sent it, with the store's price attached once the catalogue has
/// been matched, and the product of the purchase in progress.
class ProductsData : public virtual Object
{
public:
    static constexpr const char* ChipOfferWallProductId = "TAPJOY_CHIP_OFFER";
    static constexpr const char* TicketOfferWallProductId = "TAPJOY_TICKET_OFFER";

    std::vector<ProductItem> Chips;
    std::vector<ProductItem> Tickets;
    std::optional<std::vector<ProductItem>> WheelProducts;
    std::optional<ProductPackage> ChipOffer;
    std::optional<ProductPackage> AutoCampaignOffer;
    std::optional<ProductPackage> DailyBonusOffer;
    const std::optional<ProductItem>& DailyBonusOfferProduct() const { return _dailyBonusOfferProduct; }
    const std::optional<ProductItem>& SelectedProductItem() const { return _selectedProductItem; }
    PurchaseCurrency SelectedProductType() const { return _selectedProductType; }
    bool IsMobileProductsReady() const { return _isMobileProductsReady; }
    bool Filled() const { return !Chips.empty(); }
    /// When the last products reply was taken: the countdowns it carries count from then, however often its
    /// records are read again.
    DateTime ReceivedAt() const { return _receivedAt; }

    Event<> OnProductsFilled;
    Event<> OnMobileProductsReady;

    /// Takes a products reply: each package replaces its part, a reply without tickets keeps the earlier ones, and
    /// the offer wall stands last in the chip and ticket lists. Raises `OnProductsFilled`.
    void Fill(const FetchProductsResponse& response);
    void OnFilledProducts() { OnProductsFilled.Raise(); }
    void SetDailyBonusOfferProduct(std::optional<ProductItem> product) { _dailyBonusOfferProduct = std::move(product); }
    /// The offer packages win over the ordinary lists; among those a wheel product wins over a ticket, which wins
    /// over a chip product. No match leaves no selection.
    void SetSelectedProduct(const std::optional<std::string>& productId);
    /// Selects a product found elsewhere.
    void SetSelectedProduct(ProductItem product, PurchaseCurrency type);
    /// Attaches the store's prices to every product they name, then marks the products ready.
    void UpdateProductsPrices(const std::vector<StoreCatalogItem>& purchasableItems);
    void AddProducts(const std::vector<ProductItem>& productItems);

    /// The offer wall's stand-in in the store's lists.
    static ProductItem OfferWallProduct(const char* id, const char* title);

private:
    void Select(const ProductItem& product, PurchaseCurrency type, const char* log);

    std::optional<ProductItem> _dailyBonusOfferProduct;
    std::optional<ProductItem> _selectedProductItem;
    PurchaseCurrency _selectedProductType = PurchaseCurrency::None;
    bool _isMobileProductsReady = false;
    DateTime _receivedAt;
};

} // namespace Quadrel::Core
