/*
 * Checks two static helpers of the sub package popup: the choice of products to offer and the key
 * of its description text.
 */
#include "Core/Controller/Concrete/Campaign/CampaignOfferTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(CampaignOfferTest, TheSubPackageOffersTheSecondTheThirdAndTheLastProduct)
{
    const std::vector<ProductItem> four{Chips("p1", 1), Chips("p2", 2), Chips("p3", 3), Chips("p4", 4)};
    const auto ids = [](const std::vector<ProductItem>& products) {
        std::vector<std::string> found;
        for (const auto& product : products)
            found.push_back(product.Id);
        return found;
    };
    // The picks are the second, the third and the last product, and a short list repeats or drops
    // some. With three products the third is also the last, so p3 comes twice; with two there is
    // no third; a single product is just the last.
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts(four)), ElementsAre("p2", "p3", "p4"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0], four[1], four[2]})),
                ElementsAre("p2", "p3", "p3"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0], four[1]})), ElementsAre("p2", "p2"));
    EXPECT_THAT(ids(SubCampaignController::OfferedProducts({four[0]})), ElementsAre("p1"));
    EXPECT_THAT(SubCampaignController::OfferedProducts({}), IsEmpty());

    std::vector<ProductItem> named = four;
    // The campaign text is put in upper case behind the fixed prefix.
    named[0].Campaign = Platform::JsonValue(std::string("weekend"));
    EXPECT_EQ(SubCampaignController::DescriptionKey(named), "specialOfferText_WEEKEND");
    EXPECT_EQ(SubCampaignController::DescriptionKey(four), "specialOfferText_") << "no campaign text";
}

} // namespace
