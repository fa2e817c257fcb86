/*
 * Checks when the chip offer status event asks the server and when it ends early with an error.
 * The three runs share one user and one campaign service and build on each other: first no offer
 * in the catalogue, then chips at the threshold, then just below it. Run yields the error, if
 * there is one, so a true value means failure.
 */
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/AdWebEventsTest.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/Campaign/CampaignStatusEvent.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Platform/Json/Json.h"

#include <gtest/gtest.h>

namespace {

TEST_F(AdWebEventsTest, TheChipOfferIsNotAskedForAtOrAboveItsThreshold)
{
    const auto products = New<ProductsData>();
    const auto user = New<UserModel>();
    const auto campaigns =
        New<CampaignService>(products, New<DailyBonusService>(nullptr, _web, nullptr), user, New<CampaignProvider>());
    // Makes a new event for each run, while the user and campaigns it reads are shared and keep
    // their changes.
    const auto status = [&] { return New<CampaignStatusEvent>(_web, user, campaigns, "CHIP_OFFER"); };
    EXPECT_TRUE(Run(status(), std::nullopt)) << "no chip offer in the catalogue";
    EXPECT_TRUE(_web->Calls.empty());

    products->Fill(Platform::FromJson<FetchProductsResponse>(
        R"({"CHIP_OFFER":{"products":[{"id":"o"}],"rules":{"threshold":5000}}})"));
    products->UpdateProductsPrices({});
    // The limit is exclusive: 5000 chips against a threshold of 5000 end without error and without
    // a request, while 4999 sends one.
    user->SetChips(5000);
    EXPECT_FALSE(Run(status(), std::nullopt));
    EXPECT_TRUE(_web->Calls.empty());

    user->SetChips(4999);
    user->UserId = "77";
    EXPECT_FALSE(Run(status(), R"({"isAvailable":true})"));
    ASSERT_EQ(_web->Calls.size(), 1u);
    EXPECT_EQ(_web->Parameter(0, "uid"), "77");
    EXPECT_EQ(_web->Parameter(0, "campaign"), "CHIP_OFFER");
}

} // namespace
