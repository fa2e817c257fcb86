/*
 * Checks that the proxy controller orders the offers it is filled with, hands its button the first
 * of them, and hides the button while there is none. A recording button keeps what it was told, so
 * the test reads the result from there and from the controller's own list.
 */
#include "Core/Controller/Concrete/Campaign/SpecialOfferProxyController.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Runtime;

namespace {

class RecordedButton final : public ISpecialOfferProxyButton
{
public:
    void SetListener(Handle<ISpecialOfferButtonListener>) override {}
    void SetCurrentOffer(const OfferData& offer) override { Offers.push_back(offer); }
    void SetShown(bool shown) override { Shown = shown; }
    std::vector<OfferData> Offers;
    // Starts as true so that the first check proves that SetButtonView itself hides the button.
    bool Shown = true;
};

TEST(SpecialOfferProxyControllerTest, TheButtonShowsTheOfferOfLowestPriorityAndHidesWithoutOne)
{
    const auto button = New<RecordedButton>();
    SpecialOfferProxyController controller;
    controller.SetButtonView(button);
    EXPECT_FALSE(button->Shown) << "hidden until it has an offer";

    const DateTime now = DateTime::Now();
    // The lowest number wins and ties keep their input order: 50, 40, 40 becomes AutoCampaign,
    // SubPackageCampaign, DailyBonusCampaign.
    controller.Fill({{.Id = CampaignId::DailyBonusCampaign, .ExpireTime = DateTime::MinValue(), .Priority = 50},
                     {.Id = CampaignId::AutoCampaign, .ExpireTime = now + TimeSpan::FromHours(2), .Priority = 40},
                     {.Id = CampaignId::SubPackageCampaign, .ExpireTime = now, .Priority = 40}});
    ASSERT_TRUE(button->Shown);
    ASSERT_EQ(button->Offers.size(), 1u);
    EXPECT_EQ(button->Offers[0].GetCampaignId(), CampaignId::AutoCampaign) << "equal priorities keep their order";
    EXPECT_EQ(button->Offers[0].Offer, OfferType::Campaign);
    EXPECT_NEAR(static_cast<double>(button->Offers[0].Countdown()), 7'200, 1);
    EXPECT_EQ(controller.Offers().back().Offer, OfferType::DailyBonus);
    // An expiry in the distant past yields 0, not a negative countdown.
    EXPECT_EQ(controller.Offers().back().Countdown(), 0) << "a ready daily bonus has nothing to wait for";

    controller.Fill({});
    EXPECT_FALSE(button->Shown);
}

} // namespace
