/*
 * Plays whole purchases through the mobile billing service, with the sandbox's billing plug-in as
 * the store and the sandbox's web API as the server. A test scripts store outcomes or server
 * replies, calls Buy, lets frames run through Settle or RunUntil, and then compares records that
 * have to agree: what the callers heard, the chips balance on the server, and what the store
 * consumed. Scripts must be set before the purchase that is to meet them. Balances are compared
 * with a value read after a first Settle, so that work left from the start does not blur the
 * difference.
 */
#include "BillingFixture.h"

#include "Platform/Json/JsonValue.h"
#include "sandbox/Web/HttpExchange.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using Sandbox::BillingOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// The status defaults to 200 so that a test can send a body that is no verdict over a request that
// succeeded, as the GatewayReply and Retry outages do.
Sandbox::HttpReply JsonReply(Platform::JsonValue::Members members, int status = 200)
{
    return Sandbox::HttpReply::Json(Platform::JsonValue(std::move(members)), status);
}

class BillingJourney : public BillingFixture
{};

TEST_F(BillingJourney, APaidPurchaseReachesItsCallerCreditedOnceAndConsumed)
{
    Settle();
    const std::int64_t before = SandboxChips();
    Buy(Chips);
    Settle();

    ASSERT_EQ(_successes.size(), 1u);
    EXPECT_EQ(_successes[0].Status, BillingStatus::Ok);
    ASSERT_EQ(_completed.size(), 1u);
    // The caller gets the library's transaction id as its payment id, so a result can be matched
    // to the completion it came from.
    EXPECT_EQ(_successes[0].PaymentId, _completed[0].TransactionId);
    EXPECT_THAT(_failures, IsEmpty());
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    EXPECT_TRUE(_billing->Unconsumed().empty());
    // Nothing is announced as unawaited because the caller was still waiting when the credit came.
    // In FailingServer the caller has already heard a failure, and there the same credit is
    // announced.
    EXPECT_THAT(_unawaited, IsEmpty()) << "its caller shows it";
    // The store's prices reached the products model.
    ASSERT_TRUE(_products->Chips[0].PurchasableItem);
    EXPECT_DOUBLE_EQ(_products->Chips[0].PurchasableItem->PriceAmount, 4.99);
    EXPECT_THAT(_crashes->Reports, IsEmpty());
}

TEST_F(BillingJourney, ThePlayerOfAnotherDeviceIsCreditedForHisOwnFirstPurchase)
{
    Settle();
    Buy(Chips);
    Settle();
    // A copy, since _completed grows with the second purchase and a reference into it could
    // dangle.
    const auto first = _completed.at(0).TransactionId;

    // The server credits an order once, whoever sends it: each device's orders must be its own.
    SwitchToAnotherDevice();
    Settle();
    // The baseline is read anew because the balance now belongs to the second player. Below,
    // _successes holds one entry and _completed two: the switch starts the callers' results
    // afresh, while completions are kept across both devices.
    const std::int64_t before = SandboxChips();
    Buy(Chips);
    Settle();
    ASSERT_EQ(_successes.size(), 1u);
    ASSERT_EQ(_completed.size(), 2u);
    EXPECT_NE(_completed[1].TransactionId, first);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
}

TEST_F(BillingJourney, CancelPendingOwnedAndStoreErrorsEndTheirPurchaseWithoutCredit)
{
    Settle();
    const std::int64_t before = SandboxChips();
    // Outcomes are used up in order, one for each purchase, so the fourth, Error, meets
    // OtherChips. The Settle after each Buy ends one flow before the next begins and keeps the
    // order of _failures predictable.
    _billing->ScriptPurchases(
        {BillingOutcome::Cancelled, BillingOutcome::Pending, BillingOutcome::AlreadyOwned, BillingOutcome::Error});
    for (const char* product : {Chips, Chips, Chips, OtherChips}) {
        Buy(product);
        Settle();
    }
    // A payment awaiting approval ends the flow quietly; the owned product and the store error are failures.
    EXPECT_THAT(_failures, ElementsAre(BillingStatus::Cancel, BillingStatus::NetworkFailed,
                                       BillingStatus::TransactionError, BillingStatus::TransactionError));
    EXPECT_THAT(_successes, IsEmpty());
    EXPECT_EQ(SandboxChips(), before);
    // Cancelling is no failure worth a crash report.
    EXPECT_EQ(_crashes->Reports.size(), 2u);

    // Approved while the app was closed: the next start credits it once, and the purchase of another product that
    // waits for its own approval meanwhile hears only its own outcome.
    ASSERT_TRUE(_billing->ApprovePending(Chips));
    // The approval comes before the restart, so it is the new start that has to discover the paid
    // purchase.
    Restart();
    _billing->ScriptPurchases({BillingOutcome::Pending});
    _failures.clear();
    // There is deliberately no Settle between the restart and this Buy: the recovered purchase of
    // Chips and the new one of OtherChips have to overlap for a mixed-up outcome to show.
    Buy(OtherChips);
    Settle();
    EXPECT_THAT(_failures, ElementsAre(BillingStatus::NetworkFailed));
    // The recovered purchase is credited without a success here, because the caller that asked for
    // it went away with the restart.
    EXPECT_THAT(_successes, IsEmpty());
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    // The selected product is the one that was credited, not the one asked for last. The empty
    // text stands in when nothing is selected, so that the check fails instead of reading through
    // null.
    EXPECT_EQ(_products->SelectedProductItem() ? _products->SelectedProductItem()->Id : "", Chips);
}

TEST_F(BillingJourney, WithASheetAPurchaseWaitsForThePersonWhoCancelsOrBuys)
{
    std::vector<Sandbox::BillingSheet> sheets;
    std::function<void(bool)> answer;
    // The handler keeps the callback instead of calling it, which holds the purchase open until
    // the test answers.
    _billing->AskOn([&](const Sandbox::BillingSheet& sheet, std::function<void(bool)> answered) {
        sheets.push_back(sheet);
        answer = std::move(answered);
    });
    Settle();
    const std::int64_t before = SandboxChips();
    for (const bool bought : {false, true}) {
        // Cleared in each round, so that the check below proves a new sheet was shown and does not
        // pass on the answer left from the round before.
        answer = nullptr;
        Buy(Chips);
        Step(30);
        ASSERT_TRUE(answer) << "no sheet asked";
        EXPECT_THAT(_successes, IsEmpty()) << "bought before the person answered";
        // This holds in the second round too, since the first was cancelled and left the balance
        // as it was.
        EXPECT_EQ(SandboxChips(), before);
        answer(bought);
        Settle();
    }
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].ProductId, Chips);
    EXPECT_EQ(sheets[0].Title, "120,000 chips");
    EXPECT_EQ(sheets[0].Price, "$4.99");
    EXPECT_THAT(_failures, ElementsAre(BillingStatus::Cancel)) << "Cancel is a cancelled purchase";
    ASSERT_EQ(_successes.size(), 1u);
    EXPECT_EQ(SandboxChips(), before + ChipsAmount) << "Buy pays once";

    // A scripted outcome still decides without a sheet.
    _billing->ScriptPurchases({BillingOutcome::Cancelled});
    Buy(Chips);
    Settle();
    EXPECT_EQ(sheets.size(), 2u);
    EXPECT_THAT(_failures, ElementsAre(BillingStatus::Cancel, BillingStatus::Cancel));
}

/// How the server comes to call a receipt invalid.
struct InvalidReceipt
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores,
    // and has to be unique within the suite.
    const char* Name;
    /// The server answers "invalid" because the test says so, or because it does not sell the product.
    bool Scripted;
};

class ReceiptTheServerRefuses : public BillingFixture, public testing::WithParamInterface<InvalidReceipt>
{};

TEST_P(ReceiptTheServerRefuses, FailsOnceAndIsNeitherCreditedNorConsumed)
{
    Settle();
    const std::int64_t before = SandboxChips();
    // The scripted refusal travels with HTTP status 200 and says no in its body. Without a script,
    // the sandbox's own handler judges the receipt and refuses it because the product is not on
    // sale.
    if (GetParam().Scripted)
        _api->Script("purchase/mobile/callback", JsonReply({{"status", 0}, {"message", "forged"}}));
    Buy(GetParam().Scripted ? Chips : RetiredChips);
    Settle();
    EXPECT_THAT(_failures, ElementsAre(BillingStatus::TransactionError));
    EXPECT_THAT(_successes, IsEmpty());
    EXPECT_EQ(SandboxChips(), before);
    EXPECT_EQ(_billing->ConsumedCount(), 0);
    // One request, even after Settle has let the library go quiet, shows that a refusal is final.
    // An outage, by contrast, is tried again, as FailingServer shows.
    EXPECT_EQ(_api->Received().Matching("purchase/mobile/callback").size(), 1u);
    // The library gave it up with its receipt-validation error; it is not retried.
    EXPECT_THAT(_crashes->Reports, ElementsAre("ReceiptValidationError"));
}

INSTANTIATE_TEST_SUITE_P(Verdicts, ReceiptTheServerRefuses,
                         testing::Values(InvalidReceipt{"ScriptedVerdict", true},
                                         InvalidReceipt{"ProductTheServerDoesNotSell", false}),
                         [](const testing::TestParamInfo<InvalidReceipt>& info) {
                             return std::string(info.param.Name);
                         });

struct Outage
{
    const char* Name;
    // Given to every validation request until the test clears the scripts.
    Sandbox::HttpReply Reply;
    // What the caller hears for the first failed attempt. The cases with an HTTP error status give
    // TransactionError, and those with status 200 but no usable verdict give NetworkFailed.
    BillingStatus Reported;
};

class FailingServer : public BillingFixture, public testing::WithParamInterface<Outage>
{};

TEST_P(FailingServer, ThatRecoversCreditsThePurchaseOnceAfterOneFailureReport)
{
    Settle();
    const std::int64_t before = SandboxChips();
    _api->Script("purchase/mobile/callback", GetParam().Reply);
    Buy(Chips);
    // Waiting for the third request makes sure that retries are under way. With three failed
    // attempts and one entry in _failures, only one of them was reported to the caller.
    ASSERT_TRUE(RunUntil([this] { return _api->Received().Matching("purchase/mobile/callback").size() >= 3; }));
    EXPECT_THAT(_failures, ElementsAre(GetParam().Reported));
    EXPECT_THAT(_successes, IsEmpty());
    // Hands the requests back to the sandbox's own handler, so the next retry is credited.
    _api->ClearScripts();
    Settle();
    // The same Buy now hears a success after its failure, so a caller has to be ready for both
    // callbacks.
    ASSERT_EQ(_successes.size(), 1u);
    EXPECT_EQ(_successes[0].Status, BillingStatus::Ok);
    EXPECT_THAT(_failures, ElementsAre(GetParam().Reported));
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    // Its caller gave up at the failure: the balance is to be asked for again.
    EXPECT_THAT(_unawaited, ElementsAre(Chips));
}

INSTANTIATE_TEST_SUITE_P(
    Outages, FailingServer,
    testing::Values(Outage{"Down", Sandbox::HttpReply::Text("down", 503), BillingStatus::TransactionError},
                    Outage{"GatewayReply", JsonReply({{"message", "upstream timed out"}}),
                           BillingStatus::NetworkFailed},
                    Outage{"GatewayError", JsonReply({{"error", "bad gateway"}}, 502), BillingStatus::TransactionError},
                    Outage{"Retry", JsonReply({{"status", -1}}), BillingStatus::NetworkFailed}),
    [](const testing::TestParamInfo<Outage>& info) { return std::string(info.param.Name); });

/// Where the app dies on the way of one purchase.
enum class StopAt {
    // The store has taken the purchase but never answers, so only the next start can find it.
    BeforeTheStoreAnswers,
    WhileTheServerFails,
    // The tightest spot: the order is already credited, yet the client does not know and will send
    // it again. The balance must still rise only once.
    AfterTheServerCreditedBeforeTheClientHeard,
    WhileTheStoreConsumes
};

class InterruptedPurchase : public BillingFixture, public testing::WithParamInterface<StopAt>
{};

TEST_P(InterruptedPurchase, IsCreditedAndConsumedExactlyOnceAfterARestart)
{
    Settle();
    const std::int64_t before = SandboxChips();
    switch (GetParam()) {
    case StopAt::BeforeTheStoreAnswers:
        _billing->ScriptPurchases({BillingOutcome::NoReply});
        Buy(Chips);
        // Waits until the plug-in has received the call. Restarting earlier would leave no
        // purchase to recover.
        ASSERT_TRUE(RunUntil([this] { return _billing->PurchaseCalls() == 1; }));
        break;
    case StopAt::WhileTheServerFails:
        _api->Script("purchase/mobile/callback", Sandbox::HttpReply::Text("down", 503));
        Buy(Chips);
        ASSERT_TRUE(RunUntil([this] { return !_failures.empty(); }));
        // The server has to work again before the restart, or the recovery would meet the same
        // 503.
        _api->ClearScripts();
        break;
    case StopAt::AfterTheServerCreditedBeforeTheClientHeard:
        Buy(Chips);
        // The balance changes when the server handles the request, and the reply arrives a frame
        // later, so the loop stops between the two. The empty _successes confirms it.
        ASSERT_TRUE(RunUntil([&] { return SandboxChips() != before; }));
        EXPECT_THAT(_successes, IsEmpty());
        break;
    case StopAt::WhileTheStoreConsumes:
        Buy(Chips);
        ASSERT_TRUE(RunUntil([this] { return _billing->ConsumedCount() == 1; }));
        break;
    }
    Restart();
    Settle();
    // The first restart recovers the purchase; the second shows that nothing is left over to be
    // credited or consumed again.
    Restart();
    Settle();
    EXPECT_EQ(SandboxChips(), before + ChipsAmount);
    EXPECT_EQ(_billing->ConsumedCount(), 1);
    EXPECT_TRUE(_billing->Unconsumed().empty());
}

// No name generator is given, so the cases are numbered from 0 in the order listed here.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedPurchase,
                         testing::Values(StopAt::BeforeTheStoreAnswers, StopAt::WhileTheServerFails,
                                         StopAt::AfterTheServerCreditedBeforeTheClientHeard,
                                         StopAt::WhileTheStoreConsumes));

TEST_F(BillingJourney, NoReceiptSignatureOrTokenReachesALogATrackingEventOrTheSandboxLog)
{
    Settle();
    // Purchased goes to Chips, Pending and Malformed to the two purchases of OtherChips. Only the
    // first completes, which is why _completed holds a single entry below.
    _billing->ScriptPurchases({BillingOutcome::Purchased, BillingOutcome::Pending, BillingOutcome::Malformed});
    // The outage sends the receipt through the failure path as well, where errors are logged and
    // reported.
    _api->Script("purchase/mobile/callback", Sandbox::HttpReply::Text("down", 503));
    Buy(Chips);
    ASSERT_TRUE(RunUntil([this] { return !_failures.empty(); }));
    _api->ClearScripts();
    Settle();
    Buy(OtherChips);
    Settle();
    Buy(OtherChips);
    Settle();
    ASSERT_EQ(_completed.size(), 1u);

    const std::string& receipt = _completed[0].ReceiptData;
    ASSERT_TRUE(_completed[0].GooglePlay);
    const Platform::JsonValue purchase = Platform::JsonValue::Parse(receipt);
    const auto* tokenValue = purchase.Find("purchaseToken");
    ASSERT_TRUE(tokenValue);
    const std::string token = tokenValue->AsString();
    std::vector<std::string> secrets = {receipt, _completed[0].GooglePlay->Signature, token};
    // The purchase that waits for approval went through the pending events with its own token.
    const auto held = _billing->Unconsumed();
    // The iterator points into held, so the list has to stay in a variable while it is used.
    const auto pending =
        std::ranges::find_if(held, [](const Sandbox::BillingPurchase& entry) { return entry.Pending; });
    ASSERT_NE(pending, held.end());
    secrets.push_back(pending->Token);
    // An empty text is found at position 0 of every string, so an empty secret would make each
    // search below fail for the wrong reason.
    for (const std::string& secret : secrets)
        ASSERT_FALSE(secret.empty());

    const auto texts = ObservableTexts();
    // These three checks keep the search honest: with nothing recorded, the loops would pass
    // without having looked at anything.
    EXPECT_FALSE(_tracking->Events.empty());
    EXPECT_FALSE(_remote->Events.empty());
    EXPECT_GT(texts.size(), 20u);
    for (const std::string& text : texts)
        for (const std::string& secret : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << text;

    const auto received = _api->Received().Matching("purchase/mobile/callback");
    ASSERT_FALSE(received.empty());
    // The sandbox's record of a request keeps the transaction id, so an order can still be
    // followed, but not the purchase token.
    for (const Sandbox::ReceivedRequest& request : received) {
        EXPECT_TRUE(request.Body.empty());
        const auto json = Sandbox::Lookup(request.Form, "json");
        ASSERT_TRUE(json);
        EXPECT_EQ(json->find(token), std::string::npos);
        EXPECT_NE(json->find(_completed[0].TransactionId), std::string::npos);
    }
}

} // namespace
} // namespace Quadrel::Core::Testing
