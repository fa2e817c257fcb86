/*
 * Checks how the catalogue service turns the game's ProductsData into the library's catalogue.
 * Products are gathered source by source, each with the category of its source, and converted one
 * at a time; an empty model gives an error instead of an empty list.
 */
#include "Core/Model/Store/ProductsData.h"
#include "Core/Service/Billing/TarvoIAPCatalogService.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using namespace Corvane::Payments::IAP;

// The amount travels as text in Interval, where the conversion reads it.
ProductItem Product(std::string id, std::string amount = "1000")
{
    ProductItem product;
    product.Id = std::move(id);
    product.Interval = std::move(amount);
    return product;
}

ProductPackage Package(std::vector<ProductItem> products)
{
    ProductPackage package;
    package.Products = std::move(products);
    return package;
}

// Reduces a result to pairs of product id and category, so that order and content are compared in
// one step. It may be called only on a successful result whose products have both fields set.
std::vector<std::pair<std::string, std::string>> Entries(const FetchCatalogProductsResult& result)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const CatalogProduct& product : result.SuccessValue().Products)
        entries.emplace_back(*product.ProductId, *product.Category);
    return entries;
}

TEST(TarvoIAPCatalogService, TheCatalogueListsEverySourceInOrderWithItsCategory)
{
    const auto products = New<ProductsData>();
    products->Chips = {Product("c1"), Product("c2")};
    // The product with an empty id is left out of the expected list, while its neighbours t1 and
    // t2 keep their order.
    products->Tickets = {Product("t1"), Product(""), Product("t2")};
    products->WheelProducts = std::vector<ProductItem>{Product("w1")};
    products->SetDailyBonusOfferProduct(Product("d1"));
    // Of this package only the first product, a1, is listed, whereas ChipOffer below contributes
    // all three of its own.
    products->AutoCampaignOffer = Package({Product("a1"), Product("a2"), Product("a3")});
    products->ChipOffer = Package({Product("o1"), Product("o2"), Product("o3")});
    TarvoIAPCatalogService catalog(products);

    // The result is read at once, without running frames, because the products are already in
    // memory.
    const auto result = catalog.FetchProducts().Result();
    ASSERT_TRUE(result.IsSuccessful());
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(Entries(result), (std::vector<Entry>{{"c1", "chips"},
                                                   {"c2", "chips"},
                                                   {"t1", "tickets"},
                                                   {"t2", "tickets"},
                                                   {"w1", "wheels"},
                                                   {"d1", "offer"},
                                                   {"a1", "offer"},
                                                   {"o1", "offer"},
                                                   {"o2", "offer"},
                                                   {"o3", "offer"}}));
    // A catalogue text plays no part.
    EXPECT_EQ(Entries(catalog.ParseProducts("{\"catalog\":[]}", std::nullopt)), Entries(result));
}

TEST(TarvoIAPCatalogService, AProductCarriesItsAmountAsAdjustmentAndDisplayText)
{
    const CatalogProduct product =
        TarvoIAPCatalogService::ConvertPaymentItemToCatalogProduct(Product("chips_2", "1000000"), "chips");
    EXPECT_EQ(product.ProductCode, "chips_2");
    EXPECT_EQ(product.Name, "chips_2");
    // The text "1000000" becomes the number 1'000'000, filed under the category that was passed
    // in.
    EXPECT_EQ(product.Adjustments, (std::vector<std::pair<std::string, std::int64_t>>{{"chips", 1'000'000}}));
    const auto* amount = product.Metadata.Find("chip_amount");
    ASSERT_TRUE(amount && amount->AsString());
    // Looks for a group of three zeros only, so the check does not depend on how the display text
    // separates or shortens the amount.
    EXPECT_NE(amount->AsString()->find("000"), std::string::npos);
    EXPECT_FALSE(product.Subscription);
}

TEST(TarvoIAPCatalogService, NoProductsIsAnError)
{
    // A freshly made model has no products in any source.
    TarvoIAPCatalogService catalog(New<ProductsData>());
    EXPECT_EQ(catalog.FetchProducts().Result().ErrorValue(), FetchCatalogProductsError::NoProducts);
}

} // namespace
} // namespace Quadrel::Core::Testing
