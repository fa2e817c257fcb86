#include "PurchaseFixture.h"

#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"
#include "sandbox/Web/HttpExchange.h"
#include "tests/Support/EmptyWorkingFolder.h"

#include <algorithm>

namespace PurchaseTesting {
namespace {

using Sandbox::BillingOutcome;

class PurchaseJourney : public PurchaseFixture
{};

TEST_F(PurchaseJourney, APaidPurchaseIsValidatedCreditedOnceAndConsumed)
{
    Settle();
    // Read after settling and compared as a difference, so neither the account's opening balance
    // nor start-up work affects the result.
    const std::int64_t before = SandboxChips();
    const auto request = Buy(Chips);
    Settle();

    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed[0].ProductId, Chips);
    ASSERT_TRUE(_completed[0].RequestInfo);
    EXPECT_EQ(_completed[0].RequestInfo->RequestId, request->RequestId);
    EXPECT_TRUE(_completed[0].GooglePlay);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    EXPECT_TRUE(_billing->Unconsumed().empty());
    // The record kept for this request is gone once the purchase has been finished, so a later
    // start has nothing to match it to.
    EXPECT_FALSE(_purchaser->GetPassthroughDataRepository()->FindByPurchaseRequestId(request->RequestId));
    EXPECT_EQ(_purchaser->PurchasableItemsByProductId().at(Chips).DisplayPrice, "$4.99");
    // Hashing is on, but without a session there is no hash to report; it is not called switched off.
    const auto started = std::ranges::find_if(_tracker->Events, [](const PurchaseTrackEvent& event) {
        // An event may lack this key or hold something other than text under it, so both are
        // checked before the comparison.
        const auto* phylum = event.Data.Find("phylum");
        return phylum && phylum->AsString() && *phylum->AsString() == "store_purchase_started";
    });
    // Asserted rather than expected, because the next check dereferences the iterator.
    ASSERT_NE(started, _tracker->Events.end());
    EXPECT_FALSE(started->Data.Contains("genus"));
}

// On a device that names no data folder a purchase still goes through its risk screen, and neither the catalogue nor
// the screen's result is kept in the folder that the program happens to run in.
TEST_F(PurchaseJourney, WithoutADataFolderAPurchaseWritesNothingInTheWorkingFolder)
{
    const EmptyWorkingFolder working;
    // The running purchaser keeps the folder it was started with, so the name is cleared before
    // the restart.
    _dataFolder.clear();
    Restart();
    Settle();
    const std::int64_t before = SandboxChips();
    Buy(Chips);
    Settle();
    EXPECT_EQ(_completed.size(), 1u);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_TRUE(working.Written().empty())
        << "written in the working folder: " << testing::PrintToString(working.Written());
}

TEST_F(PurchaseJourney, CancelPendingOwnedAndFailedPurchasesEndInTheirEvents)
{
    Settle();
    const std::int64_t before = SandboxChips();
    // One outcome for each Buy below, in this order. Adding or removing a purchase shifts the
    // answers of those after it.
    _billing->ScriptPurchases(
        {BillingOutcome::Cancelled, BillingOutcome::Pending, BillingOutcome::AlreadyOwned, BillingOutcome::Error});
    Buy(Chips);
    Settle();
    ASSERT_EQ(_cancelled.size(), 1u);
    EXPECT_EQ(_cancelled[0].ProductId, Chips);

    Buy(Chips);
    Settle();
    ASSERT_EQ(_pendingApproval.size(), 1u);
    EXPECT_TRUE(_completed.empty());

    // The pending purchase still holds the product, so the store answers that it is owned.
    Buy(Chips);
    // Settling between purchases lets each outcome reach its event before the next one is asked
    // for.
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(_failed[0].Error, PurchaseErrorType::PurchaseError);
    EXPECT_EQ(_failed[0].ErrorMessage, "Item already owned");

    Buy(OtherChips);
    Settle();
    // The list still holds the refusal of the owned product at index 0, so this failure is at
    // index 1.
    ASSERT_EQ(_failed.size(), 2u);
    EXPECT_EQ(_failed[1].ProductId, OtherChips);
    EXPECT_NE(_failed[1].ErrorMessage.find("ResponseCode=6"), std::string::npos);
    EXPECT_EQ(SandboxChips(), before);

    // Once the payer approves, the next start hears of the payment and credits it once.
    ASSERT_TRUE(_billing->ApprovePending(Chips));
    Restart();
    Settle();
    EXPECT_EQ(_completed.size(), 1u);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
}

TEST_F(PurchaseJourney, AReceiptTheServerCallsInvalidFailsWithoutRetries)
{
    Settle();
    // Cleared after start-up, so the single validation expected below belongs to this purchase.
    _server->Validations = 0;
    // This answer is a verdict on the receipt, which ends validation after one call. A failed
    // request, like the 503 in the next test, asks for a retry instead.
    _api->Script("purchase/mobile/callback",
                 Sandbox::HttpReply::Json(Platform::JsonValue(Platform::JsonValue::Members{{"status", 0}})));
    Buy(Chips);
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(_failed[0].Error, PurchaseErrorType::ReceiptValidationError);
    EXPECT_EQ(_server->Validations, 1);
    EXPECT_TRUE(_completed.empty());
    EXPECT_EQ(_billing->ConsumedCount(), 0);
}

TEST_F(PurchaseJourney, AServerThatFailsAndRecoversCreditsThePurchaseOnce)
{
    Settle();
    const std::int64_t before = SandboxChips();
    // One scripted reply goes on answering until ClearScripts, which is how several warnings can
    // build up from a single purchase.
    _api->Script("purchase/mobile/callback", Sandbox::HttpReply::Text("down", 503));
    Buy(Chips);
    // Settle would not do here: while the server is down the purchase keeps validating, so the
    // purchaser does not go quiet.
    RunUntil([this] { return _warnings.size() >= 3; });
    EXPECT_TRUE(_completed.empty());
    EXPECT_EQ(_warnings.back().WarningMessage, "Validation failed.");
    _api->ClearScripts();
    Settle();
    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
}

TEST_F(PurchaseJourney, TwoQueuedPurchasesOfOneProductAnswerTheirOwnRequests)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::Cancelled, BillingOutcome::Purchased});
    // No frame runs between the two calls, so the second request queues behind the first. They
    // share a product id, which leaves RequestId to tell their answers apart.
    const auto first = Buy(Chips);
    const auto second = Buy(Chips);
    Settle();
    ASSERT_EQ(_cancelled.size(), 1u);
    ASSERT_TRUE(_cancelled[0].RequestInfo);
    EXPECT_EQ(_cancelled[0].RequestInfo->RequestId, first->RequestId);
    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed[0].RequestInfo->RequestId, second->RequestId);
    EXPECT_EQ(_billing->PurchaseCalls(), 2);
}

TEST_F(PurchaseJourney, FinishingTwiceBeforeTheStoreAnswersConsumesOnceAndSucceedsTwice)
{
    Settle();
    // The test finishes the purchase itself, so the transaction stays in the pending completions
    // until then.
    _finishAutomatically = false;
    Buy(Chips);
    ASSERT_TRUE(RunUntil([this] { return !_completed.empty(); }));
    const auto* waiting = _purchaser->GetPendingCompletion().Find(_completed[0].TransactionId);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->first->ProductId, Chips);
    // Both calls are made before another frame runs, so the second arrives while the first is
    // still waiting for the store.
    const auto first = _purchaser->FinishTransaction(_completed[0].TransactionId);
    const auto second = _purchaser->FinishTransaction(_completed[0].TransactionId);
    EXPECT_TRUE(Await(first).IsSuccessful());
    EXPECT_TRUE(Await(second).IsSuccessful());
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    EXPECT_FALSE(_purchaser->GetPendingCompletion().Contains(_completed[0].TransactionId));
    // The transaction has left the pending completions by now, so a third call is an error and not
    // a repeated success.
    const auto again = Await(_purchaser->FinishTransaction(_completed[0].TransactionId));
    ASSERT_FALSE(again.IsSuccessful());
    EXPECT_EQ(again.ErrorInfo()->Message(),
              "Unable to FinishTransaction because it is not valid. TransactionId=" + _completed[0].TransactionId);
}

TEST_F(PurchaseJourney, APurchaseCutsTheStoreInitialisationWaitShort)
{
    _connectable = false;
    Restart();
    AdvanceSeconds(20);
    EXPECT_FALSE(_purchaser->GetDiagnosticInfo().IsStoreInitialized);
    const int attempts = _billing->ConnectCalls();
    // This changes the plug-in already running; _connectable counts from the next start on.
    _billing->SetConnectable(true);
    // The next attempt would come 16 seconds after the last; the purchase asks for it at once.
    Buy(Chips);
    ASSERT_TRUE(RunUntil([this] { return !_completed.empty(); }, Runtime::TimeSpan::FromSeconds(5)));
    EXPECT_EQ(_billing->ConnectCalls(), attempts + 1);
}

/// Where the app dies on the way of one purchase.
enum class StopAt { BeforeTheStoreAnswers, WhileTheServerValidates, BeforeTheGameFinishes, WhileTheStoreConsumes };

// Runs the body below once for each StopAt value, with a fresh fixture each time.
class InterruptedPurchase : public PurchaseFixture, public testing::WithParamInterface<StopAt>
{};

TEST_P(InterruptedPurchase, IsCreditedAndConsumedExactlyOnceAfterARestart)
{
    Settle();
    const std::int64_t before = SandboxChips();
    switch (GetParam()) {
    case StopAt::BeforeTheStoreAnswers:
        _billing->ScriptPurchases({BillingOutcome::NoReply});
        Buy(Chips);
        // Waits until the store has the purchase. Restarting sooner would leave nothing to
        // recover.
        RunUntil([this] { return _billing->PurchaseCalls() == 1; });
        break;
    case StopAt::WhileTheServerValidates:
        _api->Script("purchase/mobile/callback", Sandbox::HttpReply::Text("down", 503));
        Buy(Chips);
        RunUntil([this] { return !_warnings.empty(); });
        _api->ClearScripts();
        break;
    case StopAt::BeforeTheGameFinishes:
        // The chips are credited here but the item is not consumed. After the restart the same
        // receipt is validated again, and the already approved answer must not add chips a second
        // time.
        _finishAutomatically = false;
        Buy(Chips);
        RunUntil([this] { return !_completed.empty(); });
        _finishAutomatically = true;
        break;
    case StopAt::WhileTheStoreConsumes:
        Buy(Chips);
        RunUntil([this] { return _billing->ConsumedCount() == 1; });
        break;
    }
    Restart();
    Settle();
    // Another restart finds nothing left to do.
    Restart();
    Settle();
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    EXPECT_TRUE(_billing->Unconsumed().empty());
}

// A new StopAt value has to be listed here as well as in the switch, or it is not run.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedPurchase,
                         testing::Values(StopAt::BeforeTheStoreAnswers, StopAt::WhileTheServerValidates,
                                         StopAt::BeforeTheGameFinishes, StopAt::WhileTheStoreConsumes));

TEST_F(PurchaseJourney, NoReceiptSignatureOrTokenReachesALogOrATrackingEvent)
{
    Settle();
    // Failing paths are picked on purpose, as they have the most to report: Chips meets the
    // retries, OtherChips the malformed reply.
    _billing->ScriptPurchases({BillingOutcome::Purchased, BillingOutcome::Malformed});
    _api->Script("purchase/mobile/callback", Sandbox::HttpReply::Text("down", 503));
    Buy(Chips);
    RunUntil([this] { return _warnings.size() >= 2; });
    _api->ClearScripts();
    Settle();
    Buy(OtherChips);
    Settle();
    ASSERT_FALSE(_completed.empty());

    std::vector<std::string> secrets;
    for (const auto& completed : _completed) {
        secrets.push_back(completed.ReceiptData);
        secrets.push_back(completed.GooglePlay->Signature);
    }
    ASSERT_FALSE(secrets[0].empty());
    // Looked for separately, since a text could carry the token without the whole receipt. If the
    // receipt lacks the mark, substr throws and the test fails.
    const std::string token = secrets[0].substr(secrets[0].find("token-"), 30);
    secrets.push_back(token);
    for (const std::string& text : ObservableTexts())
        for (const std::string& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_FALSE(_tracker->Events.empty());
}

} // namespace
} // namespace PurchaseTesting
