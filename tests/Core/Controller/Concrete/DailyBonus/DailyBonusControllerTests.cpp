/*
 * Tests the daily bonus popup, from the figures prepared for its view to the claim and its
 * outcome. A claim that counts as taken shows a message, and the chips fly in once the player
 * confirms it; other answers show an error and close the popup. When there is nothing to take, no
 * view is created and the close event still fires, so that the popup queue can continue.
 */
#include "Core/Controller/Concrete/DailyBonus/DailyBonusTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST(DailyBonusViewConfig, TheRawTotalIsDividedBackOnlyWhenTheTotalHoldsAnActiveOffer)
{
    struct Case
    {
        std::optional<DailyBonusExtraChipOffer> Offer;
        bool TotalHoldsOffer;
        std::int64_t Raw;
        std::int32_t Multiplier;
    };
    // Just the first row divides: the total holds an active offer of 2, so 3000 / 2 = 1500. If the
    // offer is absent, inactive or not part of the total, 3000 stays and the multiplier is 0. The
    // last row has a multiplier of zero and expects 0, with no division by zero.
    const Case cases[] = {
        {Offer(2, true), true, 1500, 2}, {Offer(2, true), false, 3000, 0}, {Offer(3, false), true, 3000, 0},
        {std::nullopt, true, 3000, 0},   {Offer(0, true), true, 0, 0},
    };
    for (const Case& c : cases) {
        DailyBonusData data{.TotalDailyBonusRaw = 3000, .TotalDailyBonus = 3300};
        data.HasBonusDailyBonusOfferClaim = c.TotalHoldsOffer;
        const DailyBonusViewConfig config = MakeDailyBonusViewConfig(data, c.Offer);
        EXPECT_EQ(config.TotalBonusRaw, c.Raw) << c.Multiplier;
        EXPECT_EQ(config.ExtraChipOfferMultiplier, c.Multiplier);
        // The full total is passed through unchanged in all rows.
        EXPECT_EQ(config.TotalBonus, 3300);
    }
}

TEST_F(DailyBonusTest, ATakenBonusIsToldThenFliesInAsThePopupClosesAndAnyOtherAnswerClosesItWithAnError)
{
    struct Case
    {
        DailyBonusStatus Status;
        std::int64_t Prize;
        bool Pays;
        // Rows that leave this out answer without an error text.
        const char* Error = "";
    };
    const Case cases[] = {
        {DailyBonusStatus::AlreadyClaimed, 500, true},
        // The service's refusal keeps the server's status beside its reason.
        {DailyBonusStatus::AlreadyClaimed, 500, false, "The daily bonus is not ready"},
        // Not a taken bonus, even with a prize in it: the popup has no close button and must not stay.
        {DailyBonusStatus::CountDown, 500, false},
        {DailyBonusStatus::ReadyToClaim, 500, false},
        {DailyBonusStatus::AlreadyClaimed, 0, false},
        {DailyBonusStatus::AbuseError, 500, false},
    };
    for (const Case& c : cases) {
        // The popup shows its view for a bonus that is ready, so the status is set anew before it
        // is opened in each round.
        DailyBonus->Data.Status = DailyBonusStatus::ReadyToClaim;
        DailyBonus->Answer = {
            .Status = c.Status, .TotalDailyBonus = c.Prize, .NextBonusDate = "tomorrow", .Error = c.Error};
        Popups->Popups.clear();
        FlyIns->Played.clear();
        const auto popup = OpenPopup();
        const auto view = Views->Last<FakeDailyBonusView>(ViewName::DailyBonusView);
        ASSERT_NE(view, nullptr);
        view->Listener.Lock()->OnClaim();
        Settle();
        ASSERT_EQ(Popups->Popups.size(), 1u) << static_cast<int>(c.Status);
        // A payout needs three things together: the status AlreadyClaimed, a prize above zero and
        // no error text.
        if (c.Pays) {
            EXPECT_EQ(Popups->Popups[0]->Message,
                      Util::LocalizedFormat("daily_bonus_claim_message", Util::ChipFormat(500), "tomorrow"));
            EXPECT_TRUE(popup->IsActive()) << "the popup waits for the player to read the message";
            Popups->PressRight();
            Settle();
            // Read after the press on the message, since the chips fly in as the popup closes.
            EXPECT_EQ(FlyIns->Played, (std::vector<std::pair<Currency, std::int64_t>>{{Currency::Chip, 500}}));
            EXPECT_EQ(DailyBonus->Claimed, std::vector<std::int64_t>{500});
        } else {
            EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("generic_error")) << static_cast<int>(c.Status);
            // The popup has closed without any press on the error message.
            EXPECT_TRUE(FlyIns->Played.empty());
        }
        EXPECT_FALSE(popup->IsActive()) << static_cast<int>(c.Status);
        DailyBonus->Claimed.clear();
    }
}

TEST_F(DailyBonusTest, NothingToTakeShowsNothingAndLetsTheQueueGoOn)
{
    for (const DailyBonusStatus status : {DailyBonusStatus::CountDown, DailyBonusStatus::GamePlayRequired}) {
        DailyBonus->Data.Status = status;
        const auto popup = New<DailyBonusController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                                     New<CampaignBase>(CampaignId::DailyBonusCampaign));
        bool closed = false;
        popup->OnViewClosed().AddForEventLifetime(popup.get(), [&closed] { closed = true; });
        popup->Show().Forget();
        Settle();
        EXPECT_TRUE(closed);
        // No round may create the view, so the lookup finds none.
        EXPECT_EQ(Views->Last<FakeDailyBonusView>(ViewName::DailyBonusView), nullptr);
    }
}

} // namespace
