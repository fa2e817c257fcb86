#include "PurchaseFixture.h"

#include "Packages/CorvanePayments/Stores/GooglePlayStore.h"

namespace PurchaseTesting {
namespace {

using Sandbox::BillingOutcome;

class GooglePlayReplies : public PurchaseFixture
{
protected:
    std::shared_ptr<GooglePlayStore> Store() const
    {
        return std::dynamic_pointer_cast<GooglePlayStore>(_purchaser->Store());
    }
};

TEST_F(GooglePlayReplies, AReplyWithoutDataFailsTheHeadAndTheNextPurchaseGoesOn)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::Malformed, BillingOutcome::Purchased});
    Buy(Chips);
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
    RunUntil([this] { return _billing->PurchaseCalls() == 1; });
    _billing->SendPurchaseReply(
        R"({"status":true,"RESULT_CODE":-1,"RESPONSE_CODE":0,"INAPP_PURCHASE_DATA":"{\"productId\":\"x\"}"})");
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_EQ(Store()->QueuedPurchases(), 0u);
    Buy(OtherChips);
    Settle();
    EXPECT_EQ(_completed.size(), 1u);
    EXPECT_EQ(_completed.back().ProductId, OtherChips);
    // The first purchase was paid: the next start hears of it and credits it.
    Restart();
    Settle();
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
    _billing->SendPurchaseReply(R"({"RESULT_CODE":5,"RESPONSE_CODE":0,"INAPP_PURCHASE_DATA":"{\"orderId\":\"GPA.9\",)"
                                R"(\"productId\":\"com.merrowin.quadrel.chips2\",\"purchaseToken\":\"secret-token\"}",)"
                                R"("INAPP_DATA_SIGNATURE":"secret-signature"})");
    Settle();
    ASSERT_EQ(_failed.size(), 1u);
    EXPECT_NE(_failed[0].ErrorMessage.find("invalid result code"), std::string::npos);
    EXPECT_EQ(_failed[0].ErrorMessage.find("secret"), std::string::npos) << _failed[0].ErrorMessage;
    for (const std::string& text : ObservableTexts())
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

TEST_F(GooglePlayReplies, ASecondUnconsumedQueryShareTheOpenOne)
{
    Settle();
    _billing->ScriptPurchases({BillingOutcome::Pending});
    Buy(Chips);
    Settle();
    const auto first = _purchaser->GetUnconsumedProducts();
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
    _purchaser->PurchaseRestored.Add([&](const PurchaseRestoredEventArgs& args) { restored.push_back(args); });
    _purchaser->RestorePurchases();
    ASSERT_TRUE(RunUntil([&] { return !restored.empty(); }));
    EXPECT_TRUE(restored[0].Restored);
    ASSERT_TRUE(restored[0].RestoredProductIds);
    ASSERT_EQ(restored[0].RestoredProductIds->size(), 1u);
    EXPECT_EQ(restored[0].RestoredProductIds->at(0).ProductId, Chips);
}

} // namespace
} // namespace PurchaseTesting
