#include "Core/Controller/Concrete/DailyBonus/DailyBonusTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST_F(DailyBonusTest, TheOfferComesAtMostOnceADayAndNotAfterABonusThatHeldIt)
{
    ProductItem product;
    product.Id = "DAILY_BONUS_EXTRA_CHIP_1";
    Products->SetDailyBonusOfferProduct(product);
    Features->Offer = Offer(2, false);
    const auto make = [&] {
        return New<DailyBonusOfferController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                              New<CampaignBase>(CampaignId::DailyBonusOfferCampaign));
    };
    EXPECT_TRUE(make()->CanShow());

    const std::string key = DailyBonusOfferController::LastShownKey("u1");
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

} // namespace
