/*
 * Checks how the ad, daily bonus, user feature, offer wall and campaign events turn a server
 * reply, or a failed request, into their outcome and into calls on the services behind them. The
 * tests build an event on a scripted web service and pass it to Run, which executes it, settles a
 * waiting request and returns the error. Then they look at the recording services, the event's own
 * result and the parameters of the recorded requests. Requests are numbered from zero in sending
 * order within one test, so a run added in the middle shifts the later numbers.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/AdClaimEvent.h"
#include "Core/Service/Ad/AdStatusEvent.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Campaign/CampaignProvider.h"
#include "Core/Service/Campaign/CampaignService.h"
#include "Core/Service/Campaign/CampaignStatusEvent.h"
#include "Core/Service/DailyBonus/DailyBonusEvent.h"
#include "Core/Service/DailyBonus/DailyBonusService.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Service/TapJoy/TapJoyStatusEvent.h"
#include "Core/Service/UserFeatures/ApplyTrialEvent.h"
#include "Core/Service/UserFeatures/ConvertCurrencyToFeatureEvent.h"
#include "Core/Service/UserFeatures/UserFeatureEvent.h"
#include "Platform/Json/Json.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// Keeps what the ad configuration hands the rewarded ads and the interstitial rules.
class RecordingAdRules final : public IRewardedAdService, public IInterstitialAdService
{
public:
    Event<RewardedVideoType>& OnRewardedVideoLoaded() override { return _loaded; }
    Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() override { return _status; }
    Event<GdprStatus>& OnTapjoyConsentAvailable() override { return _consent; }
    bool IsRewardedAdAvailable(RewardedVideoType) override { return false; }
    bool IsRewardedAdAvailable(std::optional<std::string>&) override { return false; }
    void ShowRewardedAd(RewardedVideoType) override {}
    void SendRewardedAdClicked(const std::string&, const std::string&, const std::string&) override {}
    void AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules) override { Rules.push_back(rules); }
    void ClearRewardedRules() override { Rules.clear(); }

    Event<>& OnAdClosed() override { return _closed; }
    bool HasInterstitialRulesExists() const override { return !Placements.empty(); }
    bool CanShowInterstitial(InterstitialPlacement::PlacementType) override { return false; }
    bool TryDisplayInterstitial(InterstitialPlacement::PlacementType) override { return false; }
    void LoadInterstitials(const std::vector<InterstitialPlacement>& placements) override { Placements = placements; }
    void SetPlayerSeenGameStart() override {}
    void TestShowInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}

    std::vector<RewardedPlaceAdRules> Rules;
    std::vector<InterstitialPlacement> Placements;

private:
    Event<RewardedVideoType> _loaded;
    Event<RewardedVideoType, RewardedVideoResult> _status;
    Event<GdprStatus> _consent;
    Event<> _closed;
};

/// With the packaged build record, which the requests name their version from.
class AdWebEventsTest : public PlatformTest
{
protected:
    // Empties the call list while the fixture still holds _web; the members go after this body has
    // run.
    ~AdWebEventsTest() override { _web->Calls.clear(); }

    /// Runs the event against one answer (or a failure) and gives its failure, or null.
    ErrorPtr Run(const QueueableEventPtr& event, const std::optional<std::string>& answer)
    {
        ErrorPtr failure;
        bool ended = false;
        // The handlers hold references to the two locals above, so an event goes through Run once
        // and must finish inside it; the tests make a fresh event for each run.
        event->OnFailed.Add([&](const ErrorPtr& error) { failure = error; });
        event->OnCompleted.Add([&] { ended = true; });
        event->Execute();
        // With 0 answered of 1 call the reply is delivered; with 0 of 0, as for a chip offer at
        // its threshold, the event has already ended and the answer is ignored.
        if (_web->Answered < _web->Calls.size()) {
            if (answer)
                _web->Answer(*answer);
            else
                _web->Fail(WebError(ErrorType::RestError, "Send Request Error", "down"));
        }
        EXPECT_TRUE(ended);
        return failure;
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<RecordingAdRules> _rules = New<RecordingAdRules>();
    std::shared_ptr<AdmobModelList> _admob = New<AdmobModelList>();
};

TEST_F(AdWebEventsTest, TheAdConfigurationRefillsThePlacementsTheOfferAndThePlaceRules)
{
    _rules->Rules.push_back({.Place = RewardedVideoType::RewardCenter});
    // Duplicates are settled differently: the first interstitial_lobby is kept, with limit 3,
    // while the later watch_and_earn_offer overwrites 100 with 250. watch_and_earn_offer2 becomes
    // a place rule for WatchAdPopup and leaves the offer alone.
    const auto error =
        Run(New<AdStatusEvent>(_web, _rules, _rules, _admob),
            R"({"ads":[{"name":"banner"},)"
            R"({"name":"interstitial_lobby","params":"{\"max_view_count\":3,\"view_frequency_by_game\":2}",)"
            R"("rules":[{"field":"chip","relation":">=","value":1000}]},)"
            R"({"name":"interstitial_lobby","params":"{\"max_view_count\":9}"}],)"
            R"("rewarded_ads":[{"ad_type":"watch_and_earn_offer","status":"available","amount":100},)"
            R"({"ad_type":"watch_and_earn_offer","status":"available","amount":250,"until_seconds":0},)"
            R"({"ad_type":"watch_and_earn_offer2","reward_type":"ticket","status":"available","amount":2},)"
            R"({"ad_type":"something_else","amount":7}]})");
    EXPECT_FALSE(error);
    ASSERT_EQ(_rules->Placements.size(), 1u);
    EXPECT_EQ(_rules->Placements[0].Config.DisplayLimit, 3);
    EXPECT_EQ(_rules->Placements[0].Config.FrequencyByGame, 2);
    ASSERT_EQ(_rules->Placements[0].Rules.size(), 1u);
    ASSERT_TRUE(_admob->GetAdmobModel());
    EXPECT_EQ(_admob->GetAdmobModel()->Reward, 250);
    ASSERT_EQ(_rules->Rules.size(), 1u);
    EXPECT_EQ(_rules->Rules[0].Place, RewardedVideoType::WatchAdPopup);
    EXPECT_EQ(_rules->Rules[0].Currency, RewardedAdCurrency::Ticket);
    EXPECT_TRUE(_rules->Rules[0].IsActive);

    // A failed fetch leaves everything as it was.
    EXPECT_TRUE(Run(New<AdStatusEvent>(_web, _rules, _rules, _admob), std::nullopt));
    EXPECT_EQ(_rules->Rules.size(), 1u);
    EXPECT_TRUE(_admob->GetAdmobModel());

    EXPECT_FALSE(Run(New<AdStatusEvent>(_web, _rules, _rules, _admob), R"({"ads":[]})"));
    EXPECT_TRUE(_rules->Placements.empty());
    EXPECT_FALSE(_admob->GetAdmobModel());
}

// Separates two kinds of refusal: an unknown currency is a completed request whose result is
// unsuccessful, while a failed request also makes the event fail. In both cases the task completes
// with a result that carries an error, so a caller waiting on it is released.
TEST_F(AdWebEventsTest, AClaimInNoKnownCurrencySucceedsWithAFailedResult)
{
    struct Case
    {
        std::optional<std::string> Answer;
        bool Succeeds;
        bool Granted;
        RewardedAdCurrency Currency;
    };
    // 3000000000 is above the 32-bit signed maximum of 2147483647, so the amount has to stay wider
    // than that from reply to result.
    for (const Case& c :
         std::vector<Case>{{R"({"reward_type":"ticket","amount":3000000000})", true, true, RewardedAdCurrency::Ticket},
                           {R"({"reward_type":"gems","amount":5})", true, false, RewardedAdCurrency::None},
                           {std::nullopt, false, false, RewardedAdCurrency::None}}) {
        const auto claim = New<AdClaimEvent>("watch_and_earn_offer2", _web);
        const auto error = Run(claim, c.Answer);
        EXPECT_EQ(!error, c.Succeeds);
        ASSERT_TRUE(claim->RequestTask().IsCompleted());
        const AdClaimResult result = claim->RequestTask().Result();
        EXPECT_EQ(result.IsSuccess, c.Granted);
        EXPECT_EQ(result.Currency, c.Currency);
        if (c.Granted)
            EXPECT_EQ(result.RewardAmount, 3000000000);
        else
            EXPECT_TRUE(result.Error);
    }
    EXPECT_EQ(_web->Parameter(0, "type"), "watch_and_earn_offer2");
}

// The service gets a status even when the event fails, and the error is then of type DailyBonus.
// Which status a failure leaves depends on the request: the claims end as ErrorOnClaim, while an
// Info request keeps CountDown for 0 and otherwise ends as Error or AbuseError.
TEST_F(AdWebEventsTest, TheDailyBonusAlwaysHandsTheServiceAStatus)
{
    struct Case
    {
        DailyBonusRequestType Type;
        std::optional<std::string> Answer;
        DailyBonusStatus Status;
        bool Succeeds;
    };
    // An unknown number such as 7 passes through as it is when the reply has no error, but becomes
    // Error once it has one. A status of -2 fails the event without any error text. The order of
    // the cases matters, since the parameter checks at the end count requests by position.
    const std::vector<Case> cases{
        {DailyBonusRequestType::Info, R"({"status":1,"total_daily_bonus":10})", DailyBonusStatus::ReadyToClaim, true},
        {DailyBonusRequestType::Info, R"({"status":7})", static_cast<DailyBonusStatus>(7), true},
        {DailyBonusRequestType::Claim, R"({"status":0,"error":"late"})", DailyBonusStatus::ErrorOnClaim, false},
        {DailyBonusRequestType::Info, R"({"status":0,"error":"late"})", DailyBonusStatus::CountDown, false},
        {DailyBonusRequestType::Info, R"({"status":7,"error":"odd"})", DailyBonusStatus::Error, false},
        {DailyBonusRequestType::Info, R"({"status":-2})", DailyBonusStatus::AbuseError, false},
        {DailyBonusRequestType::ClaimWithAd, std::nullopt, DailyBonusStatus::ErrorOnClaim, false},
        {DailyBonusRequestType::Info, std::nullopt, DailyBonusStatus::Error, false},
    };
    // One service takes the results of all cases. Neighbouring cases expect different statuses, so
    // an event that set none would be caught by the status left from the case before.
    const auto bonus = New<DailyBonusService>(nullptr, _web, nullptr);
    for (const Case& c : cases) {
        const auto error = Run(New<DailyBonusEvent>(c.Type, nullptr, _web, bonus), c.Answer);
        EXPECT_EQ(!error, c.Succeeds) << c.Answer.value_or("failure");
        EXPECT_EQ(bonus->GetDailyBonusData().Status, c.Status) << c.Answer.value_or("failure");
        if (error)
            EXPECT_EQ(error->Type(), ErrorType::DailyBonus);
    }
    // Index 2 is the plain claim and index 6 the claim with an ad; the numbers match the table
    // because each case sends one request, even one that fails.
    EXPECT_EQ(_web->Parameter(2, "claim_daily_bonus"), "1");
    EXPECT_EQ(_web->Parameter(6, "claim_daily_bonus"), "3");
}

// OnCompletedWithData has to come before OnSucceeded or OnFailed, so that a listener has the data
// by the time the outcome is known. All three handlers write to the same list, which makes the
// order visible.
TEST_F(AdWebEventsTest, TheUserFeaturesReachTheirListenerBeforeTheOutcome)
{
    std::vector<std::string> heard;
    std::optional<DailyBonusExtraChipOffer> offer;
    const auto run = [&](const std::optional<std::string>& answer) {
        const auto event = New<UserFeatureEvent>(_web);
        event->OnCompletedWithData.Add([&](UserFeatureEventStatus status,
                                           const std::optional<DailyBonusExtraChipOffer>& received,
                                           const std::optional<ExpBoostPackageData>&, const ErrorPtr& error) {
            heard.push_back(std::string(EnumName(status)) + (error ? " error" : ""));
            offer = received;
        });
        event->OnSucceeded.Add([&] { heard.emplace_back("succeeded"); });
        event->OnFailed.Add([&](const ErrorPtr&) { heard.emplace_back("failed"); });
        Run(event, answer);
    };
    // The reply names xp_booster alone, yet the daily bonus offer still arrives, as an inactive
    // one. After a failure no offer arrives at all.
    run(R"({"xp_booster":{"is_active":true}})");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->IsActive) << "a missing package is an inactive offer";
    run(std::nullopt);
    EXPECT_FALSE(offer);
    EXPECT_EQ(heard, (std::vector<std::string>{"Success", "succeeded", "GenericError error", "failed"}));
}

// A reply can arrive intact and still refuse: the event fails on a false status, takes the
// server's message into its error and leaves Response empty.
TEST_F(AdWebEventsTest, AFeatureIsGrantedOnlyWhenTheServerSaysSo)
{
    const auto trial = New<ApplyTrialEvent>(_web, nullptr, "xp_booster");
    EXPECT_FALSE(Run(trial, R"({"status":true,"message":""})"));
    EXPECT_EQ(_web->Parameter(0, "feature_name"), "xp_booster");
    ASSERT_TRUE(trial->Response);

    const auto bought = New<ConvertCurrencyToFeatureEvent>(_web, nullptr, "xp_booster", "TICKET");
    const auto refused = Run(bought, R"({"status":false,"message":"not enough"})");
    EXPECT_EQ(_web->Parameter(1, "currency_type"), "TICKET");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Type(), ErrorType::Default);
    EXPECT_EQ(refused->ErrorMessage(), " errorMessage : not enough");
    EXPECT_FALSE(bought->Response);

    EXPECT_TRUE(Run(New<ApplyTrialEvent>(_web, nullptr, "xp_booster"), std::nullopt)) << "a transport failure fails";
}

/// Remembers what the status operation hands the offer-wall service.
class RecordingOfferWall final : public DummyTapJoyService
{
public:
    bool IsChipOfferActive() const override { return Chip; }
    bool IsTicketOfferActive() const override { return Ticket; }
    TapjoyPromoCurrencyType PromoCurrencyType() const override { return Promo; }
    std::int32_t Multiplier() const override { return Times; }
    // Appends, so a test can tell a reward of zero from no call at all: chip 0 with ticket 5 is
    // kept as {0, 5}.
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
    // The replies used here do not produce -1, so it marks a multiplier that was never set, apart
    // from the 0 set when no promotion runs.
    std::int32_t Times = -1;
    std::vector<std::pair<std::int64_t, std::int64_t>> Added;
};

// When both promotions run, chip wins: the multiplier is 3, not the ticket's 2. A reply cannot do
// without status: with it missing the event fails and the service keeps what it had, while an
// absent campaign_status or an empty reward is accepted.
TEST_F(AdWebEventsTest, TheOfferWallStatusPrefersTheChipPromotionAndNeedsItsStatus)
{
    const auto wall = New<RecordingOfferWall>();
    EXPECT_FALSE(Run(New<TapJoyStatusEvent>(_web, wall),
                     R"({"status":{"chip":true,"ticket":false},"reward":{"chip":0,"ticket":5},)"
                     R"("campaign_status":{"chip":true,"ticket":true},"multiplier":{"chip":3,"ticket":2}})"));
    EXPECT_TRUE(wall->Chip);
    EXPECT_FALSE(wall->Ticket);
    EXPECT_EQ(wall->Added, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 5}}));
    EXPECT_EQ(wall->Promo, TapjoyPromoCurrencyType::Chip);
    EXPECT_EQ(wall->Times, 3);
    EXPECT_EQ(_web->Calls[0].Sent->EndPoint(), "tapjoy/status");

    // The old promotion must not linger: with campaign_status absent, Chip with 3 is reset to None
    // with 0.
    EXPECT_FALSE(Run(New<TapJoyStatusEvent>(_web, wall), R"({"status":{"ticket":true},"reward":{},"multiplier":{}})"));
    EXPECT_EQ(wall->Promo, TapjoyPromoCurrencyType::None);
    EXPECT_EQ(wall->Times, 0);

    EXPECT_TRUE(Run(New<TapJoyStatusEvent>(_web, wall), R"({"reward":{"chip":9}})"));
    EXPECT_TRUE(Run(New<TapJoyStatusEvent>(_web, wall), std::nullopt));
    EXPECT_TRUE(wall->Ticket) << "a reply without status changes nothing";
    // Two entries come from the two good replies; the 9 chips sent without a status are not added.
    EXPECT_EQ(wall->Added.size(), 2u);
}

// The threshold itself is already too much: with a limit of 5000, a player holding 5000 chips
// makes the event succeed without a request, while 4999 sends one. With no offer in the catalogue
// the event fails, also without a request.
TEST_F(AdWebEventsTest, TheChipOfferIsNotAskedForAtOrAboveItsThreshold)
{
    const auto products = New<ProductsData>();
    const auto user = New<UserModel>();
    const auto campaigns =
        New<CampaignService>(products, New<DailyBonusService>(nullptr, _web, nullptr), user, New<CampaignProvider>());
    const auto status = [&] { return New<CampaignStatusEvent>(_web, user, campaigns, "CHIP_OFFER"); };
    EXPECT_TRUE(Run(status(), std::nullopt)) << "no chip offer in the catalogue";
    EXPECT_TRUE(_web->Calls.empty());

    products->Fill(Platform::FromJson<FetchProductsResponse>(
        R"({"CHIP_OFFER":{"products":[{"id":"o"}],"rules":{"threshold":5000}}})"));
    products->UpdateProductsPrices({});
    user->SetChips(5000);
    // A waiting request would be failed by nullopt, so this success shows that none was sent.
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
