/*
 * Runs a PurchaseFlowEvent against a scripted web service and store, and checks what is credited,
 * shown, tracked and reported. The flow sends a fraud check, opens the store if the check passes,
 * credits the user, then asks for the catalogue and the payment summary. Replies must therefore be
 * given in that order, each Web->Answer serving the request now waiting. Success and failure both
 * end up in Outcomes, so one list shows how each flow ended.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Store/PurchaseFlowEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Events/QueueableActionEvent.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Answers each purchase as the test set it up.
class ScriptedBilling final : public IBillingService
{
public:
    // Records the product and packs both callbacks into Answer, then runs it at once unless Later
    // is set. Outcome is read when Answer runs, so a test may still change it while the purchase
    // is waiting.
    void PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                      std::function<void(BillingStatus)> onFailure) override
    {
        Bought.push_back(product.Id);
        Answer = [this, onSuccess, onFailure] {
            if (Outcome == BillingStatus::Ok)
                onSuccess({.Status = BillingStatus::Ok, .PaymentId = "GPA.1"});
            else
                onFailure(Outcome);
        };
        // Empties Answer before the call, so an answer is given once and a callback that buys
        // again can store a new one without it being overwritten.
        if (!Later)
            std::exchange(Answer, {})();
    }
    void Initialize() override { ++Initialized; }

    BillingStatus Outcome = BillingStatus::Ok;
    /// The store answers when the test calls `Answer`, not at once.
    bool Later = false;
    std::function<void()> Answer;
    std::vector<std::string> Bought;
    int Initialized = 0;
};

// Keeps the text of each popup instead of showing it, so tests can count what the user would have
// seen.
class CountingPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Messages.push_back(model->Message); }
    void Dispose() override {}

    std::vector<std::string> Messages;
};

// Stores tracked events whole, so the suspension test can read their family and value.
class RecordingSuspensions final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }

    std::vector<AnalyticsEvent> Events;
};

/// An operation that fails as soon as it runs, as a refresh without a connection would.
class FailingStep final : public QueueableEvent<>
{
public:
    void Execute() override { OnEventFailed(std::make_shared<Error>(ErrorType::RestError, "offline")); }
};

// Sets up a signed-in user with a chip product already selected, which the flow buys when it runs.
class PurchaseFlowTest : public PlatformTest
{
protected:
    PurchaseFlowTest()
    {
        User->UserId = "1001";
        ProductItem chips;
        chips.Id = "chips_1";
        // The chip amount is held as text; a successful purchase turns it into 5'000 bought chips.
        chips.Interval = "5000";
        Products->SetSelectedProduct(chips, PurchaseCurrency::Chip);
    }

    // Collects the fakes into the services a flow takes. The ad status step goes through the
    // AdStatus member, so a test can swap it for a failing one.
    StoreServices Services()
    {
        return {.Web = Web,
                .User = User,
                .Popups = Popups,
                .Tracking = Tracking,
                .Products = Products,
                .Billing = Billing,
                .PaymentInfo = PaymentInfo,
                .PaymentInfoSalt = "pepper",
                .MakeAdStatusEvent = [this] { return AdStatus(); },
                .InitializeRewardCenter =
                    [this] {
                        ++RewardCenterLoads;
                        return Task<>::Completed();
                    }};
    }

    std::shared_ptr<PurchaseFlowEvent> Start()
    {
        // The listeners are attached before Execute because a fake can answer within the call, and
        // a result raised earlier would be missed.
        auto flow = New<PurchaseFlowEvent>(Services(), PurchaseLocation::Store);
        flow->OnPurchaseFlowSucceeded.AddForEventLifetime([this](const PurchaseFlowEvent::PurchaseFlowResult& result) {
            Outcomes.push_back(result.LastPurchaseTransactionId);
        });
        flow->OnFailed.AddForEventLifetime([this](const ErrorPtr& error) {
            Outcomes.push_back(Format("failed {0}", Runtime::EnumName(error->Type())));
        });
        flow->Execute();
        return flow;
    }

    std::function<QueueableEventPtr()> AdStatus = [] { return QueueableEventPtr(New<QueueableActionEvent>([] {})); };
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CountingPopups> Popups = New<CountingPopups>();
    std::shared_ptr<RecordingSuspensions> Tracking = New<RecordingSuspensions>();
    std::shared_ptr<ProductsData> Products = New<ProductsData>();
    std::shared_ptr<ScriptedBilling> Billing = New<ScriptedBilling>();
    std::shared_ptr<PaymentInfoModel> PaymentInfo = New<PaymentInfoModel>();
    int RewardCenterLoads = 0;
    std::vector<std::string> Outcomes;
};

TEST_F(PurchaseFlowTest, ACheckedPurchaseRefreshesTheCatalogueAndThenThePaymentSummary)
{
    const auto flow = Start();
    EXPECT_EQ(Web->Calls.at(0).Sent->EndPoint(), "fraud");
    Web->Answer(R"({"status":0})");
    EXPECT_THAT(Billing->Bought, ElementsAre("chips_1"));
    EXPECT_EQ(User->BoughtChips, 5'000);
    // One chip product in the reply gives two entries, with an offer added at the end, and the
    // empty ticket list still gives one.
    Web->Answer(R"({"DEFAULT":{"products":[{"id":"chips_2"}]},"TICKET":{"products":[]}})");
    EXPECT_EQ(Products->Chips.size(), 2U);
    EXPECT_EQ(Products->Chips.back().Id, "TAPJOY_CHIP_OFFER");
    EXPECT_EQ(Products->Tickets.size(), 1U);
    EXPECT_EQ(Billing->Initialized, 1);
    EXPECT_EQ(RewardCenterLoads, 1);
    // The flow has already reported success here, although the payment summary is requested but
    // not yet answered.
    EXPECT_THAT(Outcomes, ElementsAre("GPA.1"));
    ASSERT_EQ(Web->Calls.size(), 3U);
    EXPECT_EQ(Web->Calls[2].Sent->EndPoint(), "purchase_info");
    Web->Answer(R"({"uid":"1001","last_purchase_date":7})");
    EXPECT_EQ(PaymentInfo->LastPurchaseDate, 7);
}

TEST_F(PurchaseFlowTest, TheStoresLateAnswerCreditsTheProductThePurchaseBeganWith)
{
    Billing->Later = true;
    std::vector<std::string> tracked;
    // Built without Start because this test needs its own TrackPurchase. The callback refers to
    // the local tracked list, which is declared first and so outlives the flow.
    const auto flow = New<PurchaseFlowEvent>(
        [&] {
            auto services = Services();
            services.TrackPurchase = [&](const std::string&, double, const std::string&, const std::string& id) {
                tracked.push_back(id);
            };
            return services;
        }(),
        PurchaseLocation::Store);
    flow->Execute();
    Web->Answer(R"({"status":0})");
    ASSERT_TRUE(Billing->Answer);
    // Meanwhile the store screen's selection is cleared, as when its catalogue is filled again.
    Products->SetSelectedProduct(std::optional<std::string>());
    ASSERT_FALSE(Products->SelectedProductItem());
    // The selection is gone by now, so the chips and the tracked id must come from the product the
    // flow kept when it began.
    std::exchange(Billing->Answer, {})();
    EXPECT_EQ(User->BoughtChips, 5'000);
    EXPECT_THAT(tracked, ElementsAre("chips_1"));
    // The refreshes that follow hold the flow until they are answered.
    Web->Answer(R"({})");
    Web->Answer(R"({"uid":"1001"})");
}

TEST_F(PurchaseFlowTest, AChargedPurchaseStandsWhenTheRefreshesAfterItFail)
{
    // Both the ad status step and the catalogue request fail here. The store has already charged
    // the user, so the flow must still succeed with the payment id and go on to the payment
    // summary.
    AdStatus = [] { return QueueableEventPtr(New<FailingStep>()); };
    const auto flow = Start();
    Web->Answer(R"({"status":0})");
    Web->Fail(WebError("Send Request Error.", "offline"));
    EXPECT_EQ(RewardCenterLoads, 1);
    EXPECT_THAT(Outcomes, ElementsAre("GPA.1"));
    ASSERT_EQ(Web->Calls.size(), 3U);
    EXPECT_EQ(Web->Calls[2].Sent->EndPoint(), "purchase_info");
    Web->Answer(R"({"uid":"1001"})");
}

TEST_F(PurchaseFlowTest, ARefusedCheckShowsWhyAndNeverOpensTheStore)
{
    // Statuses 1 and 2 have errors of their own, and the unknown 9 falls back to Default. Two of
    // the three refusals show a popup.
    for (const char* reply : {R"({"status":1})", R"({"status":2})", R"({"status":9})"}) {
        const auto flow = Start();
        Web->Answer(reply);
    }
    EXPECT_THAT(Billing->Bought, IsEmpty());
    EXPECT_EQ(Popups->Messages.size(), 2U);
    EXPECT_THAT(Outcomes, ElementsAre("failed IapFraudError", "failed IapBlacklistedError", "failed Default"));
    // Three flows made three calls, one check each, so a refusal is not followed by any refresh.
    EXPECT_EQ(Web->Calls.size(), 3U);
}

TEST_F(PurchaseFlowTest, ATemporarySuspensionIsTrackedWithTheSecondsLeft)
{
    const auto flow = Start();
    Web->Answer(
        R"({"status":3,"suspend_info":{"type":"TEMP","count_down":3600,"suspend_days":2,"total_suspend_days":5}})");
    ASSERT_EQ(Tracking->Events.size(), 1U);
    // The family joins the suspension days, the total days and the type in lower case: 2, 5 and
    // TEMP give 2:5:temp.
    EXPECT_EQ(Tracking->Events[0].Family, "2:5:temp");
    // The seconds left may differ from the 3600 in the reply by up to one, which leaves room for
    // time passing during the test.
    EXPECT_NEAR(static_cast<double>(Tracking->Events[0].Value), 3600.0, 1.0);
    EXPECT_THAT(Outcomes, ElementsAre("failed IapSuspendedError"));
    EXPECT_EQ(Popups->Messages.size(), 1U);
}

TEST_F(PurchaseFlowTest, AStoreRefusalFailsTheFlowWithAPopupOnlyWhenTheUserMustBeTold)
{
    // The check passes each time and the store then refuses. Cancelling has its own error, the
    // other three share Default, and two of the four show a popup.
    for (const BillingStatus outcome :
         {BillingStatus::Cancel, BillingStatus::NetworkFailed, BillingStatus::NotInitialized, BillingStatus::Limit}) {
        Billing->Outcome = outcome;
        const auto flow = Start();
        Web->Answer(R"({"status":0})");
    }
    EXPECT_THAT(Outcomes,
                ElementsAre("failed PurchaseCancelled", "failed Default", "failed Default", "failed Default"));
    EXPECT_EQ(Popups->Messages.size(), 2U);
    EXPECT_EQ(User->BoughtChips, 0);
    // Four flows made four checks, so nothing is refreshed when the store has not charged.
    EXPECT_EQ(Web->Calls.size(), 4U);
}

} // namespace
} // namespace Quadrel::Core::Testing
