/*
 * Checks when the extra-chip offer may be shown and what buying it gives the player. Both tests
 * drive a real DailyBonusOfferController over the fakes that DailyBonusTest registers. The first
 * changes one condition at a time and asks a new controller after each change; the second takes
 * the queued purchase event from the executor and raises its outcome by hand.
 */
#include "Core/Controller/Concrete/DailyBonus/DailyBonusTest.h"
#include "Core/Fakes/PurchaseFakes.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST_F(DailyBonusTest, TheOfferComesAtMostOnceADayAndNotAfterABonusThatHeldIt)
{
    ProductItem product;
    product.Id = "DAILY_BONUS_EXTRA_CHIP_1";
    Products->SetDailyBonusOfferProduct(product);
    Features->Offer = Offer(2, false);
    // A new controller for each check means the answer comes from the services as they stand at
    // that moment, not from state an earlier instance kept.
    const auto make = [&] {
        return New<DailyBonusOfferController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                              New<CampaignBase>(CampaignId::DailyBonusOfferCampaign));
    };
    EXPECT_TRUE(make()->CanShow());

    const std::string key = DailyBonusOfferController::LastShownKey("u1");
    // 23 * 3600 is 82,800 seconds, short of the 86,400 in a day, and the 25 hours below are
    // 90,000. An hour of margin on either side keeps the test's own running time from changing the
    // result.
    Prefs->SetLong(key, DateTime::UtcNow().ToUnixSeconds() - 23 * 3600);
    EXPECT_FALSE(make()->CanShow()) << "shown 23 hours ago";
    Prefs->SetLong(key, DateTime::UtcNow().ToUnixSeconds() - 25 * 3600);
    EXPECT_TRUE(make()->CanShow());

    DailyBonus->Data.HasBonusDailyBonusOfferClaim = true;
    EXPECT_FALSE(make()->CanShow()) << "today's bonus held the offer already";
    DailyBonus->Data.HasBonusDailyBonusOfferClaim = false;
    Features->Offer.reset();
    EXPECT_FALSE(make()->CanShow()) << "no offer known";
}

TEST_F(DailyBonusTest, ABoughtOfferFliesInItsChipsAndBringsItsVipPointsOnceTheStoreHasCharged)
{
    ProductItem product;
    product.Id = "DAILY_BONUS_EXTRA_CHIP_1";
    product.Interval = "50000";
    product.VipPoint = 20;
    Products->UpdateProductsPrices({});
    const auto executor = New<HeldExecutor>();
    const auto flows = New<UnrunFlows>();
    flows->Products = Products;
    MasterBound->Add<IEventExecutor>(executor);
    MasterBound->Add<IPurchaseFlowFactory>(flows);
    ProductPackage package;
    package.Products = std::vector{product};
    const auto offer = New<DailyBonusOfferController>(
        BoundTo(ContextInitializerType::Menu), New<Queue>(),
        New<RemoteCampaignBase>(CampaignId::DailyBonusOfferCampaign, package, CampaignDetails()));

    offer->OnPurchaseButtonPressed();
    // The failure is raised before any success, so the empty records below show that a press alone
    // gives neither points nor chips.
    As<PurchaseFlowEvent>(executor->Queued.back())->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseFailed));
    EXPECT_TRUE(Vip->Added.empty());
    EXPECT_TRUE(FlyIns->Played.empty());
    offer->OnPurchaseButtonPressed();
    As<PurchaseFlowEvent>(executor->Queued.back())
        ->OnPurchaseFlowSucceeded.Raise({.LastPurchaseTransactionId = "GPA.1"});
    EXPECT_EQ(Vip->Added, std::vector<std::string>{"20 purchase"});
    // The chip amount is the product's Interval text, "50000", turned into a number.
    EXPECT_THAT(FlyIns->Played, testing::ElementsAre(std::pair{Currency::Chip, std::int64_t{50'000}}));
}

} // namespace
