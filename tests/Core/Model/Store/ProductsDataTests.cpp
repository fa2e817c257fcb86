/*
 * Checks how fetched products are sorted into lists, how a selected id is resolved to a product
 * and currency, and how store prices are attached. Each test starts from the same parsed reply,
 * which the fixture fills in before the test body runs.
 */
#include "Core/Model/Store/ProductsData.h"
#include "Platform/Json/Json.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

ProductItem Product(std::string id)
{
    ProductItem product;
    product.Id = std::move(id);
    return product;
}

class ProductsDataTest : public LoopTest
{
protected:
    ProductsDataTest()
    {
        // The member initializer of _products runs before this body, so the object already exists
        // here.
        _products->Fill(Platform::FromJson<FetchProductsResponse>(
            R"({"DEFAULT":{"products":[{"id":"chips_1"},{"id":"shared"}]},"TICKET":{"products":[{"id":"tickets_1"}]},)"
            R"("CHIP_OFFER":{"products":[{"id":"offer"}]},"DAILY_BONUS_EXTRA_CHIP":{"products":[{"id":"daily"}]}})"));
    }

    std::shared_ptr<ProductsData> _products = New<ProductsData>();
};

TEST_F(ProductsDataTest, AFetchFillsTheListsWithTheOfferWallLast)
{
    // Two products come from the reply and the offer wall entry is added behind them, which makes
    // three.
    ASSERT_EQ(_products->Chips.size(), 3u);
    EXPECT_EQ(_products->Chips.back().Id, ProductsData::ChipOfferWallProductId);
    EXPECT_TRUE(_products->Chips.front().IsStoreProduct);
    EXPECT_EQ(_products->Tickets.back().Id, ProductsData::TicketOfferWallProductId);
    EXPECT_EQ(_products->DailyBonusOfferProduct()->Id, "daily");
    // A section missing from the reply keeps its list, so tickets stay at 2. A section that is
    // present but empty does replace its list, leaving chips with the offer wall alone.
    _products->Fill(Platform::FromJson<FetchProductsResponse>(R"({"DEFAULT":{"products":[]}})"));
    EXPECT_EQ(_products->Tickets.size(), 2u);
    EXPECT_EQ(_products->Chips.size(), 1u);
}

TEST_F(ProductsDataTest, ASelectionPrefersOffersThenWheelThenTicketThenChip)
{
    struct Case
    {
        const char* Id;
        PurchaseCurrency Type;
    };
    // Only the chip list holds this id so far; once the wheel has it too, the same selection
    // resolves to the wheel.
    _products->SetSelectedProduct(std::string("shared"));
    EXPECT_EQ(_products->SelectedProductType(), PurchaseCurrency::Chip);
    _products->WheelProducts = std::vector{Product("shared")};
    // Offers and the daily product count as chip purchases. An id found nowhere gives None and
    // leaves no selected item behind.
    for (const Case& c : {Case{"shared", PurchaseCurrency::Wheel}, Case{"tickets_1", PurchaseCurrency::Ticket},
                          Case{"offer", PurchaseCurrency::Chip}, Case{"daily", PurchaseCurrency::Chip},
                          Case{"unknown", PurchaseCurrency::None}, Case{"", PurchaseCurrency::None}}) {
        _products->SetSelectedProduct(std::string(c.Id));
        EXPECT_EQ(_products->SelectedProductType(), c.Type) << c.Id;
        EXPECT_EQ(_products->SelectedProductItem().has_value(), c.Type != PurchaseCurrency::None) << c.Id;
    }
}

TEST_F(ProductsDataTest, StorePricesAttachToEveryMatchAndMarkTheProductsReady)
{
    int ready = 0;
    _products->OnMobileProductsReady.AddForEventLifetime([&] { ++ready; });
    // A price for an id that no list holds is ignored and does not stop the products from becoming
    // ready.
    _products->UpdateProductsPrices({{.ProductId = "shared", .PriceAmount = 9.99, .LocalizedPrice = "$9.99"},
                                     {.ProductId = "nowhere", .PriceAmount = 1}});
    EXPECT_EQ(_products->Chips[1].Price(), "$9.99");
    EXPECT_TRUE(_products->IsMobileProductsReady());
    EXPECT_EQ(ready, 1);
}

} // namespace
