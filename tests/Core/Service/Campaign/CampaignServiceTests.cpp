/*
 * Checks which campaigns the campaign service offers, in what order and for how long. Tests feed
 * it product lists as JSON, daily bonus data and user events, then read either the list raised on
 * entering a location or the proxies behind the campaign button. Expiry is tested by advancing the
 * test clock, so countdowns run without real waiting. The last test needs no service and checks
 * the rules of single campaign models directly.
 */
#include "Core/Model/Campaign/ChipOfferCampaign.h"
#include "Core/Model/Campaign/JustForYouCampaign.h"
#include "Core/Model/Campaign/ShownPopupList.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Platform/Json/Json.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Keeps the order of the campaigns, since the tests compare order as well as content.
std::vector<std::string> Names(const std::vector<CampaignPtr>& campaigns)
{
    std::vector<std::string> names;
    for (const auto& campaign : campaigns)
        names.emplace_back(EnumName(campaign->Id));
    return names;
}

class CampaignServiceTest : public LoopTest
{
protected:
    // Each entry replaces the previous list, so Entered reflects only the latest EnterLocation.
    CampaignServiceTest()
    {
        _campaigns->OnLocationEntered().AddForEventLifetime(
            [this](std::vector<CampaignPtr> list) { Entered = Names(list); });
    }
    // Drops the recorded requests while the other members still exist, because a destructor's body
    // runs before its members are destroyed.
    ~CampaignServiceTest() override { _web->Calls.clear(); }

    // Loads a new product list and then runs a price update with no prices. The two steps are
    // separate because a price update can also come alone, without a new list.
    void Products(const std::string& reply)
    {
        _products->Fill(Platform::FromJson<FetchProductsResponse>(reply));
        _products->UpdateProductsPrices({});
    }

    std::vector<std::string> ProxyKinds() const
    {
        std::vector<std::string> kinds;
        for (const auto& proxy : _campaigns->GetProxies())
            kinds.emplace_back(EnumName(proxy.Id));
        return kinds;
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<ProductsData> _products = New<ProductsData>();
    std::shared_ptr<DailyBonusService> _bonus = New<DailyBonusService>(nullptr, _web, nullptr);
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<CampaignProvider> _provider = New<CampaignProvider>();
    // Takes the four objects above it, so it must remain declared after them.
    std::shared_ptr<CampaignService> _campaigns = New<CampaignService>(_products, _bonus, _user, _provider);
    std::vector<std::string> Entered;
};

TEST_F(CampaignServiceTest, FollowersComeRightBehindTheirPrerequisite)
{
    // The extra chip product goes with the offer expected directly behind DailyBonusCampaign. The
    // three DEFAULT products share one campaign name, which is enough for SubPackageCampaign to
    // appear.
    Products(
        R"({"DAILY_BONUS_EXTRA_CHIP":{"products":[{"id":"x"}]},)"
        R"("DEFAULT":{"products":[{"id":"a","campaign":"S1"},{"id":"b","campaign":"S1"},{"id":"c","campaign":"S1"}]}})");
    _campaigns->EnterLocation(CampaignShowLocation::MainFirstEnter);
    EXPECT_EQ(Entered,
              (std::vector<std::string>{"LinkingEmail", "DeeplinkCampaign", "WelcomeToNovumCampaign",
                                        "DailyBonusCampaign", "DailyBonusOfferCampaign", "NotificationConsentCampaign",
                                        "SubPackageCampaign", "TapjoyPromoCampaign", "TapjoyCheckCampaign",
                                        "TopPlayerAnnouncementCampaign", "FortuneWheelCampaign"}));
    // A second entry at another location builds its own list. TapjoyCheckCampaign is in both, so
    // having been listed once does not remove it.
    _campaigns->EnterLocation(CampaignShowLocation::MainAfterLobby);
    EXPECT_EQ(Entered, (std::vector<std::string>{"TapjoyCheckCampaign", "VedozoAnnouncementCampaign"}));
}

TEST_F(CampaignServiceTest, AFreshProductListRenewsTheChipOfferAndDropsAShortSubPackage)
{
    // Three products in campaign S form a full sub package; the later list has only one, which is
    // too short.
    const std::string three =
        R"("DEFAULT":{"products":[{"id":"a","campaign":"S"},{"id":"b","campaign":"S"},{"id":"c","campaign":"S"}]})";
    Products(R"({"CHIP_OFFER":{"products":[{"id":"o"}]},)" + three + "}");
    // The chip offer reaches the proxies only after its status is set to true; the product alone
    // is not what puts it there.
    _campaigns->UpdateChipOfferStatus(true);
    EXPECT_EQ(ProxyKinds(), std::vector<std::string>{"ChipOfferCampaign"});
    Products(R"({"CHIP_OFFER":{"products":[{"id":"o"}]},"DEFAULT":{"products":[{"id":"a","campaign":"S"}]}})");
    const auto chipOffer =
        std::dynamic_pointer_cast<ChipOfferCampaign>(_campaigns->GetCampaign(CampaignId::ChipOfferCampaign));
    ASSERT_TRUE(chipOffer);
    // The chip offer is still in the catalogue, but the new list resets its status, so its proxy
    // disappears until availability is confirmed again.
    EXPECT_FALSE(chipOffer->ShowStatus);
    EXPECT_FALSE(_campaigns->GetCampaign(CampaignId::SubPackageCampaign));
    EXPECT_TRUE(ProxyKinds().empty());
}

TEST_F(CampaignServiceTest, AnExpiredOfferLeavesTheButtonEvenBesideAReadyDailyBonus)
{
    _bonus->SetDailyBonusData(DailyBonusData{.Status = DailyBonusStatus::ReadyToClaim});
    Products(R"({"AUTO_CAMPAIGN":{"products":[{"id":"auto","campaign":{"countdown":60}}]}})");
    EXPECT_EQ(ProxyKinds(), (std::vector<std::string>{"AutoCampaign", "DailyBonusCampaign"}));
    // Two seconds past the 60 second countdown, so the check does not sit on the expiry instant
    // itself.
    AdvanceSeconds(62);
    EXPECT_EQ(ProxyKinds(), std::vector<std::string>{"DailyBonusCampaign"});
    // A chip update after the expiry must not bring the offer back.
    _user->OnChipsUpdated.Raise();
    EXPECT_EQ(ProxyKinds(), std::vector<std::string>{"DailyBonusCampaign"});
}

TEST_F(CampaignServiceTest, AnOfferEndsWhenTheServerSaidHoweverOftenTheProductListIsReadAgain)
{
    Products(R"({"AUTO_CAMPAIGN":{"products":[{"id":"auto","campaign":{"countdown":3600}}]}})");
    // Taken before the clock moves. With 3600 seconds of countdown and 600 elapsed, a countdown
    // restarted by the second price update would end at 4200 seconds from the start instead of
    // 3600.
    const DateTime end = DateTime::Now() + TimeSpan::FromSeconds(3600);
    AdvanceSeconds(600);
    // The store's prices come again, as they do at a return to the main screen, without a new product list.
    _products->UpdateProductsPrices({});
    ASSERT_EQ(_campaigns->GetProxies().size(), 1u);
    EXPECT_EQ(_campaigns->GetProxies()[0].ExpireTime, end);
    EXPECT_EQ(_campaigns->GetCampaign(CampaignId::AutoCampaign)->ExpireDate, end);
}

TEST_F(CampaignServiceTest, AnExpiredDailyBonusCountdownAsksForFreshData)
{
    _bonus->SetDailyBonusData(DailyBonusData{.Status = DailyBonusStatus::CountDown, .Countdown = 30});
    EXPECT_EQ(ProxyKinds(), std::vector<std::string>{"DailyBonusCampaign"});
    AdvanceSeconds(32);
    EXPECT_TRUE(ProxyKinds().empty());
    // The 30 second countdown has run out by second 32. The stale proxy is gone and exactly one
    // request for new data was sent, not one per tick.
    ASSERT_EQ(_web->Calls.size(), 1u);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "bonus/daily");
}

TEST(CampaignModelTest, KindsApplyTheirOwnRules)
{
    ShownPopupList popups;
    using enum ShownPopupList::PopupType;
    // Two WatchAd popups in a row lead to Invite; every other history here leads to WatchAd. With
    // {Invite, WatchAd} only one WatchAd has followed the invite, so another is due.
    for (const auto& [shown, next] :
         std::vector<std::pair<std::vector<ShownPopupList::PopupType>, ShownPopupList::PopupType>>{
             {{WatchAd}, WatchAd},
             {{WatchAd, WatchAd}, Invite},
             {{WatchAd, Invite}, WatchAd},
             {{Invite, WatchAd}, WatchAd}}) {
        popups.LastShownPopups = shown;
        EXPECT_EQ(popups.GetNextPopupTypeToShow(), next);
    }
    const JustForYouCampaign reward(5, 0, false);
    // The same object refuses with the argument 9 and agrees without one, so the refusal comes
    // from the argument and not from the campaign's state.
    EXPECT_FALSE(reward.CanShow(9));
    EXPECT_TRUE(reward.CanShow());
    CampaignBase rateUs(CampaignId::RateUsCampaign);
    EXPECT_TRUE(rateUs.CanShow());
    // One showing uses up this kind.
    rateUs.ShowCount = 1;
    EXPECT_FALSE(rateUs.CanShow());
    // Two separate objects with the same id count as equal.
    EXPECT_TRUE(CampaignBase(CampaignId::SubPackageCampaign).Equals(CampaignBase(CampaignId::SubPackageCampaign)));
}

} // namespace
