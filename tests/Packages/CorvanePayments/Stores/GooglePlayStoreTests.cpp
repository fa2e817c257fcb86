/*
 * Drives the purchaser against a scripted Google Play plug-in and looks at how the store treats
 * odd replies. Purchases wait in a queue whose head is the one the plug-in is working on, so a
 * reply that cannot be used must still end the head or the later purchases would hang. Tests
 * script the outcomes first, buy, and let the loop settle before reading the recorded events.
 * Where the script gives no reply, the test sends one itself once the plug-in has received the
 * call.
 */
#include "Packages/CorvanePayments/PurchaseFixture.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Plugins/PluginCallbackBridge.h"
#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"

#include <algorithm>

namespace PurchaseTesting {
namespace {

using Sandbox::BillingOutcome;

class GooglePlayReplies : public PurchaseFixture
{
protected:
    // Gives access to the store's own queue and callback ids; the result is null if the purchaser
    // runs on another kind of store.
    std::shared_ptr<GooglePlayStore> Store() const
    {
        return std::dynamic_pointer_cast<GooglePlayStore>(_purchaser->Store());
    }
};

TEST_F(GooglePlayReplies, AReplyWithoutDataFailsTheHeadAndTheNextPurchaseGoesOn)
{
    Settle();
    // Outcomes are used up in the order of the purchases: the first gets the malformed reply, the
    // second a normal one.
    _billing->ScriptPurchases({BillingOutcome::Malformed, BillingOutcome::Purchased});
    Buy(Chips);
    // Bought before the loop runs again, so this purchase depends on the failed one making way.
    Buy(OtherChips);
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(_failed[0].ProductId, Chips);
    EXPECT_EQ(_failed[0].Error, PurchaseErrorType::PurchaseError);
    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed[0].ProductId, OtherChips);
}

TEST_F(GooglePlayReplies, PurchaseDataThatCannotBeNamedFailsTheHeadAndTheLateReplyStillCounts)
{
    Settle();
    const std::int64_t before = SandboxChips();
    _billing->ScriptPurchases({BillingOutcome::NoReply});
    Buy(Chips);
    // The reply has to wait until the plug-in has been called; earlier there would be no open
    // purchase at the head for it to end.
    RunUntil([this] { return _billing->PurchaseCalls() == 1; });
    // The codes are the ones of a successful purchase, but the data inside holds only a productId,
    // with no order id or purchase token to identify it by.
    _billing->SendPurchaseReply(
        R"({"status":true,"RESULT_CODE":-1,"RESPONSE_CODE":0,"INAPP_PURCHASE_DATA":"{\"productId\":\"x\"}"})");
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    // An entry left behind here would block the next purchase for good.
    EXPECT_EQ(Store()->QueuedPurchases(), 0u);
    Buy(OtherChips);
    Settle();
    EXPECT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed.back().ProductId, OtherChips);
    // The first purchase was paid: the next start hears of it and credits it.
    Restart();
    Settle();
    // Both purchases count: ChipsAmount for the one recovered after the restart and 20,000 for the
    // one that completed at once.
    EXPECT_EQ(SandboxChips(), before + ChipsAmount + 20'000);
}

TEST_F(GooglePlayReplies, APurchaseThePlugInRefusesFailsAndLetsTheQueueMove)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::Refused, BillingOutcome::Purchased});
    Buy(Chips);
    Buy(OtherChips);
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(_failed[0].ProductId, Chips);
    // The error of the refused call is turned into a failed purchase whose message names the place
    // it came from.
    EXPECT_NE(_failed[0].ErrorMessage.find("Exception in GooglePlayStore.Purchase"), std::string::npos);
    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed[0].ProductId, OtherChips);
}

TEST_F(GooglePlayReplies, AnInvalidResultCodeIsReportedWithoutThePurchaseDataOrSignature)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::NoReply});
    Buy(Chips);
    RunUntil([this] { return _billing->PurchaseCalls() == 1; });
    // The reply is rejected for its result code although its purchase data is complete. Token and
    // signature both contain the word "secret", so one search finds a leak of either.
    _billing->SendPurchaseReply(R"({"RESULT_CODE":5,"RESPONSE_CODE":0,"INAPP_PURCHASE_DATA":"{\"orderId\":\"GPA.9\",)"
                                R"(\"productId\":\"com.merrowin.quadrel.chips2\",\"purchaseToken\":\"secret-token\"}",)"
                                R"("INAPP_DATA_SIGNATURE":"secret-signature"})");
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_NE(_failed[0].ErrorMessage.find("invalid result code"), std::string::npos);
    EXPECT_EQ(_failed[0].ErrorMessage.find("secret"), std::string::npos) << _failed[0].ErrorMessage;
    // The failure event is not the only way out, so the other texts the fixture can observe are
    // searched as well.
    for (const std::string& text : ObservableTexts())
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

TEST_F(GooglePlayReplies, RepliesWithoutDataAtEveryPositionAreLoggedAndDroppedAndTheQueueStillMoves)
{
    Settle();
    const std::string ids = Store()->GetCallbacksInString();
    std::vector<std::string> positions;
    // Splits the ids at the bars: "a|b" gives "a" and then "b", where the missing bar ends the
    // loop after the last piece is stored.
    for (std::size_t start = 0;;) {
        const auto bar = ids.find('|', start);
        positions.push_back(ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    ASSERT_EQ(positions.size(), 8u);
    // Keeps a purchase open at the head while the bad replies come in.
    _billing->ScriptPurchases({BillingOutcome::Lost});
    Buy(Chips);
    RunUntil([this] { return _billing->PurchaseCalls() == 1; });
    // Data that is no object, as text, as a number and missing, at each position; nothing of it may be thrown.
    const Corvane::Core::Variant bad[]{std::string("{\"status\":"), std::int64_t{7}, Corvane::Core::Variant()};
    // Eight positions with three kinds of data make 24 replies, handed straight to the bridge.
    for (const std::string& id : positions)
        for (const Corvane::Core::Variant& data : bad)
            Corvane::Core::PluginCallbackBridge::Instance().InvokeCallback(
                Corvane::Core::Json::Serialize(Corvane::Core::VariantMap{{"callbackId", id}, {"data", data}}));
    Settle();
    for (const char* kind : {"purchase", "consumption", "native log"}) {
        const std::string line = std::string("A Google Play ") + kind + " reply without data was dropped";
        // Each line has to begin with the text, not merely contain it.
        EXPECT_TRUE(std::ranges::any_of(_logs, [&](const std::string& log) { return log.find(line) == 0; })) << kind;
    }
    // The reply without data ended the purchase at the head; the next one reaches the plug-in and completes.
    ASSERT_EQ(_failed.size(), 1u);
    // Just one failure came from all those replies: once the head was gone, the later ones had no
    // purchase left to fail.
    EXPECT_EQ(Store()->QueuedPurchases(), 0u);
    Buy(OtherChips);
    Settle();
    ASSERT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed[0].ProductId, OtherChips);
}

TEST_F(GooglePlayReplies, ASecondUnconsumedQueryShareTheOpenOne)
{
    Settle();
    // A pending purchase stays unconsumed, which gives the queries below something to find.
    _billing->ScriptPurchases({BillingOutcome::Pending});
    Buy(Chips);
    Settle();
    const auto first = _purchaser->GetUnconsumedProducts();
    // Gives the first query a turn, so the second is asked while the first is still open. Both
    // callers must get an answer.
    Step();
    const auto second = _purchaser->GetUnconsumedProducts();
    const auto firstIds = Await(first);
    const auto secondIds = Await(second);
    ASSERT_TRUE(firstIds.IsSuccessful());
    ASSERT_TRUE(secondIds.IsSuccessful());
    EXPECT_EQ(firstIds.SuccessValue().UnconsumedProductIds, std::vector<std::string>{Chips});
}

TEST_F(GooglePlayReplies, ARestoreReclaimsWhatTheStoreStillHolds)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::Pending});
    Buy(Chips);
    Settle();
    std::vector<PurchaseRestoredEventArgs> restored;
    _purchaser->PurchaseRestored.AddForEventLifetime(
        [&](const PurchaseRestoredEventArgs& args) { restored.push_back(args); });
    _purchaser->RestorePurchases();
    // The restore reports through an event and not through a return value, so the loop runs until
    // the event arrives.
    ASSERT_TRUE(RunUntil([&] { return !restored.empty(); }));
    EXPECT_TRUE(restored[0].Restored);
    // The list is optional even when the restore succeeded, so it is checked before it is read.
    ASSERT_TRUE(restored[0].RestoredProductIds);
    ASSERT_EQ(restored[0].RestoredProductIds->size(), 1u);
    EXPECT_EQ(restored[0].RestoredProductIds->at(0).ProductId, Chips);
}

} // namespace
} // namespace PurchaseTesting
