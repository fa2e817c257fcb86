/*
 * Runs offer popups against fake views and recording services, from Make and Show through a button
 * press to the event that ends a purchase flow. The first test repeats one script for three
 * campaigns: a failed purchase, then a successful one on the same popup. The second checks what a
 * countdown popup hands to its view and that closing it by hand pays nothing. Settle follows Show
 * and the steps that close a popup, so that pending work has run before the outcome is read.
 */
#include "Core/Controller/Concrete/Campaign/CampaignOfferTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(CampaignOfferTest, AFailedPurchaseLeavesThePopupOpenForAnotherTryAndASucceededOneFliesTheChipsInOnce)
{
    const struct
    {
        CampaignId Id;
        PurchaseLocation Location;
        const char* Phylum;
    } cases[] = {{CampaignId::AutoCampaign, PurchaseLocation::AutoCampaign, "auto_campaign"},
                 {CampaignId::ChipOfferCampaign, PurchaseLocation::ChipOffer, "chip_offer"},
                 {CampaignId::SubPackageCampaign, PurchaseLocation::SubPackage, "alt_paket"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.Id));
        // The recorders belong to the fixture and outlive a round. Without clearing them, the
        // second campaign would still find the first one's 250'000 chips and fail the exact
        // comparisons below.
        FlyIns->Played.clear();
        Vip->Added.clear();
        Flows->Locations.clear();
        Tracks->Lines.clear();
        Campaigns->Statuses.clear();
        const auto popup = Make(test.Id, Products->Chips);
        ASSERT_TRUE(popup->CanShow());
        popup->Show().Forget();
        Settle();
        const auto view = Views->Last<FakeOfferView>(ViewOf(test.Id));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(popup->IsActive());

        view->Listening()->OnPurchaseButtonPressed(Products->Chips[1]);
        EXPECT_TRUE(Loading->IsActive());
        // No Settle follows, so the popup has to lift the loading cover within the Raise call
        // itself.
        LastFlow()->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseFailed));
        EXPECT_FALSE(Loading->IsActive());
        EXPECT_TRUE(popup->IsActive()) << "the player may try again or close it";
        EXPECT_THAT(FlyIns->Played, IsEmpty());
        EXPECT_THAT(Vip->Added, IsEmpty());

        // A second press shows that the failure released the popup. Were it still blocked, the
        // list of locations below would hold one entry instead of two.
        view->Listening()->OnPurchaseButtonPressed(Products->Chips[1]);
        // The flow reports success once the store has charged and the server has verified, whatever its refreshes
        // after that did.
        LastFlow()->OnPurchaseFlowSucceeded.Raise({.LastPurchaseTransactionId = "GPA.7"});
        Settle();
        EXPECT_FALSE(popup->IsActive());
        EXPECT_FALSE(Loading->IsActive());
        EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{250'000}}));
        // The VIP points the server added with the purchase reach the top bar's progress.
        EXPECT_THAT(Vip->Added, ElementsAre("50 purchase"));
        EXPECT_FALSE(popup->PostCloseTask().IsCanceled());
        EXPECT_THAT(Flows->Locations, ElementsAre(test.Location, test.Location));
        // Compared as a prefix, so the rest of the line is free. For the chip offer it reads
        // "purchase  chip_offer offer c2 ", with two spaces after the first word.
        const std::string bought = std::string("purchase  ") + test.Phylum + " offer c2 ";
        ASSERT_FALSE(Tracks->Lines.empty());
        EXPECT_NE(std::find_if(Tracks->Lines.begin(), Tracks->Lines.end(),
                               [&](const std::string& line) { return line.starts_with(bought); }),
                  Tracks->Lines.end())
            << Tracks->Lines.back();
        // Of the three campaigns, the chip offer alone reports a status after the purchase, a
        // single false.
        EXPECT_EQ(Campaigns->Statuses,
                  test.Id == CampaignId::ChipOfferCampaign ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST_F(CampaignOfferTest, TheCountdownPopupsAreFilledWithThePackageAndTheSecondsToTheExpiry)
{
    const auto popup = Make(CampaignId::AutoCampaign, Products->Chips);
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeOfferView>(ViewName::AutoCampaign);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Group, 3);
    EXPECT_THAT(view->Products, ElementsAre("c1", "c2", "c3"));
    ASSERT_TRUE(view->Remaining.has_value());
    // The clock runs on between making the popup and reading the value, hence the tolerance of one
    // second around two hours.
    EXPECT_NEAR(static_cast<double>(*view->Remaining), 7'200, 1) << "the automatic campaign counts to its own expiry";

    const auto offer = Make(CampaignId::ChipOfferCampaign, Products->Chips);
    offer->Show().Forget();
    Settle();
    const auto offerView = Views->Last<FakeOfferView>(ViewName::ChipOffer);
    ASSERT_TRUE(offerView->Remaining.has_value());
    EXPECT_NEAR(static_cast<double>(*offerView->Remaining), 90'000, 1) << "the chip offer counts to its details'";
    // Closing without a purchase must end the popup and leave the fly-ins untouched.
    offerView->Listening()->OnCloseButtonPressed();
    Settle();
    EXPECT_FALSE(offer->IsActive());
    EXPECT_THAT(FlyIns->Played, IsEmpty());
}

} // namespace
