#include "Packages/CorvanePayments/Model/PurchaseEventArgs.h"

#include "Packages/CorvanePayments/Stores/PurchaseGoogleCallbackResponse.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Payments::IAP;

TEST(PurchaseTexts, EventsAndPlugInRecordsPrintNoReceiptSignatureOrToken)
{
    const PurchaseCompleteEventArgs completed("com.q.chips", std::nullopt, "GPA.1", "receipt-secret", "2026-01-01",
                                              "signature-secret", "");
    const auto reply = PurchaseGoogleCallbackResponse::Parse(
        R"({"status":true,"RESULT_CODE":-1,"RESPONSE_CODE":0,"INAPP_DATA_SIGNATURE":"signature-secret",)"
        R"("INAPP_PURCHASE_DATA":"{\"orderId\":\"GPA.1\",\"productId\":\"p\",\"purchaseToken\":\"token-secret\"}"})");
    ASSERT_TRUE(reply.IsPurchaseSuccess());
    EXPECT_EQ(reply.PurchaseToken, "token-secret");
    for (const std::string& text : {completed.ToString(), reply.ToString()}) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        EXPECT_NE(text.find("GPA.1"), std::string::npos) << text;
    }
}

TEST(PurchaseTexts, PurchaseDataWithoutAnOrderIdTakesTheDigestOfItsToken)
{
    const auto reply = PurchaseGoogleCallbackResponse::Parse(
        R"({"status":true,"INAPP_PURCHASE_DATA":"{\"productId\":\"p\",\"purchaseToken\":\"abc\"}"})");
    EXPECT_EQ(reply.OrderId, "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THROW(PurchaseGoogleCallbackResponse::Parse(R"({"INAPP_PURCHASE_DATA":"{\"productId\":\"p\"}"})"),
                 std::exception);
    EXPECT_FALSE(PurchaseGoogleCallbackResponse::Parse(R"({"status":true,"INAPP_PURCHASE_DATA":"[]"})").Status);
}

} // namespace
