/*
 * Drives the purchase verification service against a scripted web service and checks how each
 * server answer ends a transaction. The parameterised test creates one transaction, feeds the
 * answer from its table row and then compares the returned result with the two verification events
 * collected by the fixture. The other tests start from the same fixture but look at the request
 * itself, at the login screen where no request goes out, and at the operations that refuse.
 * Answers are given by hand after the call, so a transaction stays pending until the test supplies
 * one.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Billing/TarvoIAPService.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using namespace Corvane::Payments::IAP;

// One row of the answer table. Failed picks the channel the answer comes through, and Body is read
// differently in each: as the reply text of a completed call, or as the last argument of the
// WebError.
struct Verdict
{
    const char* Name;
    /// The answer: a readable reply, or a web error with this message.
    bool Failed;
    // No value on a completed call means an empty reply. On a failed call an empty string is still
    // a value, so the ErrorWithoutBody row passes "" and not nullopt.
    std::optional<std::string> Body;
    // No value means that OnVerificationFailed must stay silent, which holds for the two
    // successful rows.
    std::optional<BillingStatus> Reported;
    // No value means success. The error is kept apart from Reported because the two can differ:
    // ErrorBodyApproved reports TransactionError to listeners while the caller gets
    // NetworkFailure.
    std::optional<CreateTransactionError> Error;
};

class TarvoIAPServiceTest : public PlatformTest, public testing::WithParamInterface<Verdict>
{
protected:
    // Puts the user in the Menu context, since a transaction made in the Login context ends before
    // any request. Both handlers append, so a repeated event shows up as an extra entry.
    TarvoIAPServiceTest()
    {
        _user->UserId = "1001";
        _user->CurrentContext = ContextType::Menu;
        _service->OnVerificationStarted.AddForEventLifetime(
            [this](const std::string& product) { Started.push_back(product); });
        _service->OnVerificationFailed.AddForEventLifetime(
            [this](const std::string& product, BillingStatus status) { Reported.emplace_back(product, status); });
    }

    // The order id deliberately holds the characters / ? and &, which must come back unchanged
    // both in the successful result and in the JSON sent to the server.
    static std::shared_ptr<const TransactionData> Transaction()
    {
        auto purchase = std::make_shared<PurchaseData>("GPA.1/2?x&y", "{\"receipt\":1}", "2026-12-28");
        purchase->GooglePlay = GooglePlayData{"sig-abc", "com.merrowin.quadrel", 1, "token-xyz"};
        return std::make_shared<TransactionData>("chips_2", TransactionState::Completed, nullptr, purchase);
    }

    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    // Built from _user and _web, so it has to stay declared below them: members are initialised in
    // declaration order.
    std::shared_ptr<TarvoIAPService> _service = New<TarvoIAPService>(_user, _web);
    std::vector<std::string> Started;
    std::vector<std::pair<std::string, BillingStatus>> Reported;
};

TEST_P(TarvoIAPServiceTest, EveryAnswerOfTheServerEndsTheTransactionOnce)
{
    const Verdict& verdict = GetParam();
    const auto result = _service->CreateTransaction(Transaction(), std::nullopt);
    // Exactly one request must be waiting here, because the answer given next is meant for it. The
    // started event is expected by now too, before any answer exists.
    ASSERT_EQ(_web->Calls.size(), 1u);
    EXPECT_EQ(Started, std::vector<std::string>{"chips_2"});
    if (verdict.Failed)
        _web->Fail(WebError(ErrorType::RestError, "Send Request Error", verdict.Body));
    else if (verdict.Body)
        _web->Answer(*verdict.Body);
    else
        _web->AnswerEmpty();

    // The loop is not stepped between the answer and this check, so the transaction has to
    // complete within the call that delivers the answer.
    ASSERT_TRUE(result.IsCompleted());
    const CreateTransactionResult& answer = result.Result();
    if (verdict.Error) {
        ASSERT_FALSE(answer.IsSuccessful());
        EXPECT_EQ(answer.ErrorValue(), *verdict.Error);
    } else {
        ASSERT_TRUE(answer.IsSuccessful());
        EXPECT_EQ(answer.SuccessValue().TransactionId, "GPA.1/2?x&y");
    }
    // The whole list is compared, not just its last entry, so a second failure report for the same
    // product would break the test.
    if (verdict.Reported)
        EXPECT_EQ(Reported, (std::vector<std::pair<std::string, BillingStatus>>{{"chips_2", *verdict.Reported}}));
    else
        EXPECT_TRUE(Reported.empty());
}

// For completed calls, status 1 and 2 succeed, 0 is a final InvalidTransaction, and -1, 5 or no
// status at all give NetworkFailure. A failed call never succeeds: {"status":1} inside a web error
// still ends as NetworkFailure, while status 0 there keeps its meaning as InvalidTransaction. The
// reported status depends on the error body as well: an empty one gives NetworkFailed, any text in
// these rows gives TransactionError.
INSTANTIATE_TEST_SUITE_P(
    Answers, TarvoIAPServiceTest,
    testing::Values(Verdict{"Approved", false, R"({"status":1,"message":"ok"})", std::nullopt, std::nullopt},
                    Verdict{"AlreadyApproved", false, R"({"status":2})", std::nullopt, std::nullopt},
                    Verdict{"Invalid", false, R"({"status":0})", BillingStatus::TransactionError,
                            CreateTransactionError::InvalidTransaction},
                    Verdict{"Retry", false, R"({"status":-1})", BillingStatus::NetworkFailed,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"UnknownStatus", false, R"({"status":5})", BillingStatus::NetworkFailed,
                            CreateTransactionError::NetworkFailure},
                    // A gateway's answer names no verdict on the receipt: the purchase is retried, not given up.
                    Verdict{"NoStatus", false, R"({"message":"bad gateway"})", BillingStatus::NetworkFailed,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"EmptyReply", false, std::nullopt, BillingStatus::NetworkFailed,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"ErrorBodyInvalid", true, R"({"status":0,"message":"no"})", BillingStatus::TransactionError,
                            CreateTransactionError::InvalidTransaction},
                    Verdict{"ErrorBodyApproved", true, R"({"status":1})", BillingStatus::TransactionError,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"ErrorBodyWithoutStatus", true, R"({"error":"upstream"})", BillingStatus::TransactionError,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"ErrorWithoutBody", true, "", BillingStatus::NetworkFailed,
                            CreateTransactionError::NetworkFailure},
                    Verdict{"NoConnection", true, "no_internet_connection", BillingStatus::TransactionError,
                            CreateTransactionError::NetworkFailure}),
    [](const testing::TestParamInfo<Verdict>& info) { return std::string(info.param.Name); });

TEST_F(TarvoIAPServiceTest, TheReceiptGoesToTheServerUnloggedWithTheFourOrderKeys)
{
    _service->CreateTransaction(Transaction(), std::nullopt);
    ASSERT_EQ(_web->Calls.size(), 1u);
    const auto& request = _web->Calls[0].Sent;
    EXPECT_EQ(request->EndPoint(), "purchase/mobile/callback");
    EXPECT_FALSE(request->ShouldLogRequest());
    EXPECT_EQ(_web->Parameter(0, "uid"), "1001");
    EXPECT_EQ(_web->Parameter(0, "client_os"), "android");
    // Compared as raw text, so the key order, the lack of spaces and the unescaped slash and
    // ampersand in the order id are all part of the expectation.
    EXPECT_EQ(_web->Parameter(0, "json"), R"({"orderId":"GPA.1/2?x&y","packageName":"com.merrowin.quadrel",)"
                                          R"("productId":"chips_2","purchaseToken":"token-xyz"})");
}

TEST_F(TarvoIAPServiceTest, OnTheLoginScreenNothingIsSentAndTheLibraryRetriesLater)
{
    // Overrides the Menu context set by the fixture. The refusal must complete at once, as no web
    // call exists that could finish it later, and the started event must not be raised either.
    _user->CurrentContext = ContextType::Login;
    const auto result = _service->CreateTransaction(Transaction(), std::nullopt);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result().ErrorValue(), CreateTransactionError::NetworkFailure);
    EXPECT_TRUE(_web->Calls.empty());
    EXPECT_TRUE(Started.empty());
}

TEST_F(TarvoIAPServiceTest, TheRiskScreenPassesAndUnusedOperationsAreRefused)
{
    // A null first argument and empty others are enough, so the approval does not depend on what
    // the caller passes. The answer is a nested dictionary: screen_result holds success.
    const auto screen = _service->InitializePurchase(nullptr, {}, {}, {}, {}, {}, {}).Result();
    ASSERT_TRUE(screen.IsSuccessful());
    const auto* result = screen.SuccessValue().Response.Find("screen_result");
    ASSERT_TRUE(result && result->AsDictionary());
    EXPECT_EQ(*result->AsDictionary()->Find("success")->AsBool(), true);
    EXPECT_EQ(_service->FetchCatalogProducts({}).Result().ErrorValue(), FetchCatalogProductsError::NoProducts);
    EXPECT_EQ(_service->FetchUnconsumed(std::nullopt).Result().ErrorValue(), FetchUnconsumedError::EmptyResponse);
    // Consume answers with a plain enum value, unlike its neighbours, which return a result
    // carrying an error.
    EXPECT_EQ(_service->Consume("GPA.1", false).Result(), ConsumeResult::Failed);
    EXPECT_FALSE(_service->FailedTransaction(Transaction(), std::nullopt).Result().IsSuccessful());
    const auto reclaim = _service->Reclaim(std::nullopt, std::nullopt).Result();
    ASSERT_FALSE(reclaim.IsSuccessful());
    EXPECT_EQ(reclaim.ErrorInfo()->Message(), "No reclaim action available in the game");
    EXPECT_FALSE(_service->SubscriptionReclaim(std::string("receipt")).Result().IsSuccessful());
    EXPECT_FALSE(_service->GetCountryOfPurchase("USD", std::nullopt).Result().IsSuccessful());
}

} // namespace
} // namespace Quadrel::Core::Testing
