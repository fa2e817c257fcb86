/*
 * Drives the Facebook billing service between a scripted pay dialog and a scripted web service. A
 * purchase opens the dialog, whose answer ReadAnswer turns into a BillingResult; a completed
 * payment is then confirmed with the server after a delay, and only that reply decides between
 * success and failure. Frames have to be stepped for the dialog's answer and time advanced for the
 * confirmation, in that order, before the web service has a call to answer.
 */
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Billing/FacebookBillingService.h"
#include "Support/PlatformTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

using Corvane::Core::VariantMap;

class ScriptedPayDialog final : public ICanvasPayDialog
{
public:
    bool IsInitialized() const override { return Initialized; }
    void Pay(Request request, std::function<void(Answer)> onAnswer) override
    {
        Requests.push_back(std::move(request));
        // Posting the answer makes it arrive after Pay has returned, as a person's answer would.
        // Next is copied at the time of the call, so changing it later affects only later
        // payments.
        Runtime::MainLoop::Post([onAnswer, answer = Next] { onAnswer(answer); });
    }

    bool Initialized = true;
    Answer Next;
    std::vector<Request> Requests;
};

// The signed request stands both in the raw text and in the parsed values, so the log check below
// notices it whichever of the two is written out.
ICanvasPayDialog::Answer Completed()
{
    return {R"({"status":"completed","signed_request":"s1gn3d.r3qu3st"})",
            VariantMap{{"payment_id", "9001"},
                       {"request_id", "1001_chips_1234567"},
                       {"signed_request", "s1gn3d.r3qu3st"},
                       {"status", "completed"}}};
}

class FacebookBillingServiceTest : public PlatformTest
{
protected:
    FacebookBillingServiceTest()
    {
        _user->UserId = "1001";
        _product.Id = "chips";
        _product.Url = "https://canvas.example/chips";
    }

    void Buy()
    {
        _service->PurchaseItem(
            _product, [this](BillingResult result) { Successes.push_back(std::move(result)); },
            [this](BillingStatus status) { Failures.push_back(status); });
    }

    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<ScriptedPayDialog> _dialog = New<ScriptedPayDialog>();
    // Built from the three members above, so it has to stay declared after them: members are
    // initialized in the order of their declaration.
    std::shared_ptr<FacebookBillingService> _service = New<FacebookBillingService>(_user, _web, _dialog);
    ProductItem _product;
    std::vector<BillingResult> Successes;
    std::vector<BillingStatus> Failures;
};

TEST_F(FacebookBillingServiceTest, TheDialogsAnswersBecomeTheirResults)
{
    struct Case
    {
        std::optional<VariantMap> Result;
        BillingStatus Status;
        std::string ErrorCode;
    };
    // No result at all and an unfinished status both count as errors. Of the two error codes, only
    // 1383010 means that the player cancelled. The codes go in as numbers and come out as text.
    const std::vector<Case> cases = {
        {std::nullopt, BillingStatus::TransactionError, ""},
        {VariantMap{{"error_code", 1383010}, {"error_message", "closed"}}, BillingStatus::Cancel, "1383010"},
        {VariantMap{{"error_code", 1383001}, {"error_message", "failed"}}, BillingStatus::TransactionError, "1383001"},
        {VariantMap{{"cancelled", true}}, BillingStatus::Cancel, ""},
        {VariantMap{{"status", "initiated"}}, BillingStatus::TransactionError, ""},
    };
    for (const Case& entry : cases) {
        const BillingResult result = FacebookBillingService::ReadAnswer({"", entry.Result}, "1001_chips_1234567");
        EXPECT_EQ(result.Status, entry.Status);
        EXPECT_EQ(result.ErrorCode, entry.ErrorCode);
    }
    // The request id passed in is not used when the answer carries its own, as the check of
    // RequestId shows.
    const BillingResult paid = FacebookBillingService::ReadAnswer(Completed(), "ignored");
    EXPECT_EQ(paid.Status, BillingStatus::Ok);
    EXPECT_EQ(paid.PaymentId, "9001");
    EXPECT_EQ(paid.RequestId, "1001_chips_1234567");
    EXPECT_EQ(paid.SignedRequest, "s1gn3d.r3qu3st");
}

TEST_F(FacebookBillingServiceTest, APaymentIsConfirmedWithTheServerAfterASecondWithoutLoggingItsSignedRequest)
{
    const std::string lines = LoggedDuring([this] {
        _dialog->Next = Completed();
        Buy();
        Step(2);
        ASSERT_EQ(_dialog->Requests.size(), 1u);
        EXPECT_EQ(_dialog->Requests[0].ProductUrl, "https://canvas.example/chips");
        EXPECT_THAT(_dialog->Requests[0].RequestId, testing::StartsWith("1001_chips_"));
        // Two frames deliver the dialog's answer but not the confirmation, which waits a second;
        // advancing 1.1 seconds passes that mark.
        EXPECT_TRUE(_web->Calls.empty());
        AdvanceSeconds(1.1);
        ASSERT_EQ(_web->Calls.size(), 1u);
        EXPECT_FALSE(_web->Calls[0].Sent->ShouldLogRequest());
        EXPECT_EQ(_web->Parameter(0, "signed_request"), "s1gn3d.r3qu3st");
        EXPECT_EQ(_web->Parameter(0, "product_id"), "chips");
        _web->Answer("{}");
        ASSERT_EQ(Successes.size(), 1u);
        EXPECT_EQ(Successes[0].PaymentId, "9001");

        // A second payment whose confirmation fails.
        Buy();
        // Next still holds the completed answer, so this payment gets as far as the server. Its
        // failure there is a VerificationError, distinct from the statuses that the dialog's
        // answers give.
        Step(2);
        AdvanceSeconds(1.1);
        _web->Fail(WebError(ErrorType::RestError, "Send Request Error", "{}"));
        EXPECT_THAT(Failures, testing::ElementsAre(BillingStatus::VerificationError));
    });
    // Shows that the dialog's result was logged and captured; otherwise the absence of the signed
    // request would prove nothing.
    EXPECT_THAT(lines, testing::HasSubstr("Facebook Pay Result"));
    EXPECT_THAT(lines, testing::Not(testing::HasSubstr("s1gn3d")));
}

TEST_F(FacebookBillingServiceTest, WithoutTheSocialNetworkThePurchaseFailsAtOnce)
{
    _dialog->Initialized = false;
    Buy();
    // No frame is stepped first: the failure reaches the caller before PurchaseItem returns.
    EXPECT_THAT(Failures, testing::ElementsAre(BillingStatus::TransactionError));
    EXPECT_TRUE(_dialog->Requests.empty());
}

} // namespace
} // namespace Quadrel::Core::Testing
