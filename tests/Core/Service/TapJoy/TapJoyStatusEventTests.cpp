/*
 * Runs TapJoyStatusEvent over scripted replies and checks what it writes into the offer-wall
 * service. The recording wall stores what the setters receive and returns it from the getters, so
 * one wall carries its state from reply to reply. That lets the last replies prove that a missing
 * status leaves earlier values alone.
 */
#include "Core/Service/Ad/AdWebEventsTest.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Service/TapJoy/TapJoyStatusEvent.h"

#include <gtest/gtest.h>

namespace {

/// Remembers what the status operation hands the offer-wall service.
class RecordingOfferWall final : public DummyTapJoyService
{
public:
    bool IsChipOfferActive() const override { return Chip; }
    bool IsTicketOfferActive() const override { return Ticket; }
    TapjoyPromoCurrencyType PromoCurrencyType() const override { return Promo; }
    std::int32_t Multiplier() const override { return Times; }
    void AddRewards(std::int64_t chip, std::int64_t ticket) override { Added.emplace_back(chip, ticket); }
    void SetOpenStatus(bool chip, bool ticket) override
    {
        Chip = chip;
        Ticket = ticket;
    }
    void SetCampaign(TapjoyPromoCurrencyType currency, std::int32_t multiplier) override
    {
        Promo = currency;
        Times = multiplier;
    }

    bool Chip = false;
    bool Ticket = false;
    TapjoyPromoCurrencyType Promo = TapjoyPromoCurrencyType::None;
    // Starts at a value no reply here sends, so a written 0 can be told from no write.
    std::int32_t Times = -1;
    std::vector<std::pair<std::int64_t, std::int64_t>> Added;
};

TEST_F(AdWebEventsTest, TheOfferWallStatusPrefersTheChipPromotionAndNeedsItsStatus)
{
    const auto wall = New<RecordingOfferWall>();
    // Both currencies are promoted, chip at 3 and ticket at 2, and chip wins with its own
    // multiplier. Run gives false for a usable reply and true for one without a status.
    EXPECT_FALSE(Run(New<TapJoyStatusEvent>(_web, wall),
                     R"({"status":{"chip":true,"ticket":false},"reward":{"chip":0,"ticket":5},)"
                     R"("campaign_status":{"chip":true,"ticket":true},"multiplier":{"chip":3,"ticket":2}})"));
    EXPECT_TRUE(wall->Chip);
    EXPECT_FALSE(wall->Ticket);
    EXPECT_EQ(wall->Added, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 5}}));
    EXPECT_EQ(wall->Promo, TapjoyPromoCurrencyType::Chip);
    EXPECT_EQ(wall->Times, 3);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "tapjoy/status");

    // Without "campaign_status" the earlier chip promotion is cleared to None and 0 rather than
    // kept.
    EXPECT_FALSE(Run(New<TapJoyStatusEvent>(_web, wall), R"({"status":{"ticket":true},"reward":{},"multiplier":{}})"));
    EXPECT_EQ(wall->Promo, TapjoyPromoCurrencyType::None);
    EXPECT_EQ(wall->Times, 0);

    EXPECT_TRUE(Run(New<TapJoyStatusEvent>(_web, wall), R"({"reward":{"chip":9}})"));
    EXPECT_TRUE(Run(New<TapJoyStatusEvent>(_web, wall), std::nullopt));
    EXPECT_TRUE(wall->Ticket) << "a reply without status changes nothing";
    // The two replies with a status added one entry each, even the one with an empty reward. The 9
    // chips that came without a status were not added.
    EXPECT_EQ(wall->Added.size(), 2u);
}

} // namespace
