/*
 * Holds the store's products by kind, joins them with the prices of the store catalogue and
 * remembers the product selected for purchase. Fill takes the server's response first;
 * UpdateProductsPrices then matches catalogue items to those products by id. As Fill replaces the
 * lists, prices attached to the old entries go with them and the catalogue has to be applied
 * again. Selection searches the same lists and keeps a copy of the product with its currency.
 */
#include "Core/Model/Store/ProductsData.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// Gives the first product with the id, or null. The pointer leads into the vector itself, so it
// holds until the vector is changed or replaced.
const ProductItem* FindIn(const std::vector<ProductItem>& products, const std::string& id)
{
    const auto found = std::ranges::find_if(products, [&](const ProductItem& product) { return product.Id == id; });
    return found == products.end() ? nullptr : &*found;
}

// An absent package and a package without a product list both count as not found.
const ProductItem* FindIn(const std::optional<ProductPackage>& package, const std::string& id)
{
    return package && package->Products ? FindIn(*package->Products, id) : nullptr;
}

std::vector<ProductItem> StoreProducts(std::vector<ProductItem> products, ProductItem offerWall)
{
    // The offer wall goes in last, so it follows the server's products.
    products.push_back(std::move(offerWall));
    for (ProductItem& product : products)
        product.IsStoreProduct = true;
    return products;
}

StoreItemPrice PriceOf(const StoreCatalogItem& item)
{
    return {.LocalizedPrice = item.LocalizedPrice,
            .IsoCurrencyCode = item.IsoCurrencyCode,
            .PriceAmount = item.PriceAmount};
}

std::string PriceLine(std::string_view prefix, const std::string& id, const StoreCatalogItem& item)
{
    return Format("{0}item.id: {1}, storeProduct.ProductId: {2}, priceAmount: {3}, displayAmount: {4}\n", prefix, id,
                  item.ProductId, item.PriceAmount, item.LocalizedPrice);
}

} // namespace

// This entry is built on the client. Fill makes one for chips and one for tickets, which differ in
// id and title alone.
ProductItem ProductsData::OfferWallProduct(const char* id, const char* title)
{
    ProductItem product;
    product.Id = id;
    product.Title = title;
    product.Description = "store_tapjoy_product_button";
    product.Interval = "0";
    product.Prices = ProductPrice{.USD = "-1", .TRY = "-1", .EUR = "-1"};
    product.Campaign = Platform::JsonValue("DEFAULT");
    product.IsTapjoyOffer = true;
    product.IsStoreProduct = true;
    return product;
}

// Chips and the offers are overwritten on each call, even by an absent offer, while tickets and
// wheel products are replaced only when the response has them.
void ProductsData::Fill(const FetchProductsResponse& response)
{
    _receivedAt = DateTime::Now();
    Chips = StoreProducts(response.ChipProducts(),
                          OfferWallProduct(ChipOfferWallProductId, "store_tapjoy_chip_product_title"));
    if (response.Tickets) {
        Tickets = StoreProducts(response.TicketProducts(),
                                OfferWallProduct(TicketOfferWallProductId, "store_tapjoy_ticket_product_title"));
    }
    AutoCampaignOffer = response.AutoCampaign;
    ChipOffer = response.ChipOffer;
    // A wheel without products gives an empty list; a response without a wheel leaves the earlier
    // list in place.
    if (response.Wheel)
        WheelProducts = response.Wheel->Products.value_or(std::vector<ProductItem>());
    DailyBonusOffer = response.DailyBonusOffer;
    // The first product stands for the whole offer, and front() needs a list that isn't empty.
    if (DailyBonusOffer && DailyBonusOffer->Products && !DailyBonusOffer->Products->empty())
        SetDailyBonusOfferProduct(DailyBonusOffer->Products->front());
    // Comes last, when the lists and offers above are already set.
    OnFilledProducts();
}

void ProductsData::Select(const ProductItem& product, PurchaseCurrency type, const char* log)
{
    // A copy is kept, so a later refill of the lists doesn't change the selection.
    _selectedProductItem = product;
    _selectedProductType = type;
    Logger::Info("ProductsData::SetSelectedProduct product set to {0}", log);
}

void ProductsData::SetSelectedProduct(const std::optional<std::string>& productId)
{
    Logger::Info("ProductsData::SetSelectedProduct search for product: {0}", productId.value_or(""));
    // The old selection goes before the search, so an unknown or empty id leaves no product and
    // the currency None.
    _selectedProductItem.reset();
    _selectedProductType = PurchaseCurrency::None;
    if (!productId || productId->empty()) {
        Logger::Error("ProductsData::SetSelectedProduct product is null or empty.");
        return;
    }
    const std::string& id = *productId;
    // Offers are searched before the plain lists and end the search: an id found in both ChipOffer
    // and Chips selects the offer's entry.
    if (_dailyBonusOfferProduct && _dailyBonusOfferProduct->Id == id)
        return Select(*_dailyBonusOfferProduct, PurchaseCurrency::Chip, "DailyBonusOfferProduct");
    if (const ProductItem* offer = FindIn(ChipOffer, id))
        return Select(*offer, PurchaseCurrency::Chip, "ChipOfferProduct");
    if (const ProductItem* offer = FindIn(AutoCampaignOffer, id))
        return Select(*offer, PurchaseCurrency::Chip, "AutoCampaignOfferProduct");
    // The search goes on after a match from here down, so a later list wins: an id in both Chips
    // and Tickets ends as the ticket.
    if (const ProductItem* chip = FindIn(Chips, id))
        Select(*chip, PurchaseCurrency::Chip, "DefaultChipProduct");
    if (const ProductItem* ticket = FindIn(Tickets, id))
        Select(*ticket, PurchaseCurrency::Ticket, "defaultTicketProduct");
    // This is reached after a chip or ticket match too, and that selection stays when there are no
    // wheel products.
    if (!WheelProducts || WheelProducts->empty()) {
        Logger::Error("ProductsData::SetSelectedProduct wheel products are empty.");
        return;
    }
    if (const ProductItem* wheel = FindIn(*WheelProducts, id))
        Select(*wheel, PurchaseCurrency::Wheel, "WheelProduct");
}

// One catalogue item may price several entries, as the same id can stand in a plain list and in an
// offer. Items are tried against each place in turn, and the log lines are gathered into one
// message.
void ProductsData::UpdateProductsPrices(const std::vector<StoreCatalogItem>& purchasableItems)
{
    std::string lines;
    for (const StoreCatalogItem& item : purchasableItems) {
        bool matched = false;
        // Prices every entry with the item's id, so duplicates in a list are all covered.
        const auto attachAll = [&](std::vector<ProductItem>& products, std::string_view prefix) {
            for (ProductItem& product : products) {
                if (product.Id != item.ProductId)
                    continue;
                product.PurchasableItem = PriceOf(item);
                lines += PriceLine(prefix, product.Id, item);
                matched = true;
            }
        };
        // Prices the first entry with the id and leaves later duplicates in the package as they
        // are.
        const auto attachFirst = [&](std::optional<ProductPackage>& package, std::string_view prefix) {
            if (!package || !package->Products)
                return;
            const auto found = std::ranges::find_if(
                *package->Products, [&](const ProductItem& product) { return product.Id == item.ProductId; });
            if (found == package->Products->end())
                return;
            found->PurchasableItem = PriceOf(item);
            lines += PriceLine(prefix, package->Products->front().Id, item);
            matched = true;
        };
        attachAll(Chips, "");
        attachAll(Tickets, "");
        // The daily bonus product is held on its own, outside the lists and packages passed to the
        // helpers, so it is matched here.
        if (_dailyBonusOfferProduct && _dailyBonusOfferProduct->Id == item.ProductId) {
            _dailyBonusOfferProduct->PurchasableItem = PriceOf(item);
            lines += PriceLine("DailyBonusOffer ", _dailyBonusOfferProduct->Id, item);
            matched = true;
        }
        attachFirst(AutoCampaignOffer, "AutoCampaign ");
        attachFirst(ChipOffer, "ChipOffer ");
        if (WheelProducts)
            attachAll(*WheelProducts, "Wheel ");
        // An item that fits no product is logged and otherwise ignored.
        if (!matched) {
            lines += Format("NO MATCH storeProduct.ProductId: {0}, priceAmount: {1}, displayAmount: {2}\n",
                            item.ProductId, item.PriceAmount, item.LocalizedPrice);
        }
    }
    Logger::Info("store: OnCatalogUpdated all: \n{0}", lines);
    // The flag is set before the event, so a listener that checks it finds the products ready. An
    // empty catalogue sets it as well.
    _isMobileProductsReady = true;
    OnMobileProductsReady.Raise();
}

// Takes the product as given, without a search, so it need not be in one of the lists.
void ProductsData::SetSelectedProduct(ProductItem product, PurchaseCurrency type)
{
    _selectedProductItem = std::move(product);
    _selectedProductType = type;
}

void ProductsData::AddProducts(const std::vector<ProductItem>& productItems)
{
    // Added behind the offer wall, with no check for duplicate ids and IsStoreProduct left as it
    // came. The next Fill replaces Chips and drops these entries.
    Chips.insert(Chips.end(), productItems.begin(), productItems.end());
}

} // namespace Quadrel::Core
