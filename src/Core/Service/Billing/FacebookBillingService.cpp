/*
 * Takes a purchase through three asynchronous steps: the payment in the dialog, a pause of
 * `VerificationDelay`, and a request to the web API. `PurchaseItem` builds the request id and
 * opens the dialog, `ReadAnswer` reduces the answer to a status, and `Verify` sends the payment's
 * fields on. Success is reported only after the web request succeeds, while a failed payment or
 * verification reports its status and ends the chain. Both callbacks are passed from step to step,
 * and either may be empty.
 */
#include "Core/Service/Billing/FacebookBillingService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/FacebookPurchaseVerificationRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Random.h"

namespace Quadrel::Core {

using Corvane::Core::Variant;
using Corvane::Core::VariantMap;

namespace {

constexpr int LowestRequestId = 1'000'000;
// Exclusive, so that an id has seven digits at both ends of the range.
constexpr int RequestIdLimit = 10'000'000;

// Gives a field as text whatever kind it has, so that an error code sent as a number can still be
// compared with `CancelledErrorCode`. A missing field gives an empty text.
std::string Text(const VariantMap& result, std::string_view key)
{
    const Variant* value = result.Find(key);
    if (!value)
        return {};
    return value->AsString() ? *value->AsString() : value->ToString();
}

/// The answer as the log keeps it: the signed request is the payment's credential.
std::string Loggable(const ICanvasPayDialog::Answer& answer)
{
    // A field cannot be cut out of unparsed text, so the raw answer is withheld as a whole as soon
    // as it mentions the key.
    if (!answer.Result)
        return answer.RawResult.find("signed_request") == std::string::npos ? answer.RawResult : "<no result>";
    VariantMap result = *answer.Result;
    result.Remove("signed_request");
    return Variant(std::move(result)).ToString();
}

} // namespace

FacebookBillingService::FacebookBillingService(std::shared_ptr<UserModel> user, std::shared_ptr<IWebService> web,
                                               std::shared_ptr<ICanvasPayDialog> dialog) :
    _user(std::move(user)), _web(std::move(web)), _dialog(std::move(dialog))
{}

int FacebookBillingService::GenerateRequestId()
{
    return Runtime::Random::Range(LowestRequestId, RequestIdLimit);
}

BillingResult FacebookBillingService::ReadAnswer(const ICanvasPayDialog::Answer& answer, const std::string& requestId)
{
    BillingResult result;
    // Failure is the starting value: an answer without a result, or with a status such as
    // "pending", leaves as a `TransactionError`.
    result.Status = BillingStatus::TransactionError;
    if (!answer.Result)
        return result;
    const VariantMap& fields = *answer.Result;
    // An error code is looked at first and so outweighs a status in the same answer. Code 1383010
    // gives `Cancel`, and every other code gives `TransactionError`; both keep the code and the id
    // that was sent.
    if (fields.Contains("error_code")) {
        const std::string code = Text(fields, "error_code");
        Logger::Info("[FacebookBillingService] {0} -> {1}", code, Text(fields, "error_message"));
        result.ErrorCode = code;
        result.RequestId = requestId;
        result.Status = code == CancelledErrorCode ? BillingStatus::Cancel : BillingStatus::TransactionError;
        return result;
    }
    // The field's presence is not enough: when it is false, or does not read as a boolean, the
    // status below decides.
    if (const Variant* cancelled = fields.Find("cancelled"); cancelled && cancelled->AsBool() && *cancelled->AsBool()) {
        result.Status = BillingStatus::Cancel;
        result.RequestId = requestId;
        return result;
    }
    if (Text(fields, "status") == "completed") {
        result.Status = BillingStatus::Ok;
        result.PaymentId = Text(fields, "payment_id");
        result.RequestId = Text(fields, "request_id");
        result.SignedRequest = Text(fields, "signed_request");
        result.PaymentStatus = Text(fields, "status");
    }
    return result;
}

void FacebookBillingService::PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                                          std::function<void(BillingStatus)> onFailure)
{
    // User "42" buying product "7" could get "42_7_1234567". Without a user id the text starts
    // with the underscore.
    const std::string requestId =
        Runtime::Format("{0}_{1}_{2}", _user->UserId.value_or(""), product.Id, GenerateRequestId());
    if (!_dialog || !_dialog->IsInitialized()) {
        if (onFailure)
            onFailure(BillingStatus::TransactionError);
        return;
    }
    // The dialog may answer after this service has ended, so the callbacks carry a handle that is
    // locked just before use. A failed payment is still reported then, because `ReadAnswer` is
    // static and needs no service.
    const Handle<FacebookBillingService> self(this);
    _dialog->Pay(ICanvasPayDialog::Request{.ProductUrl = product.Url, .RequestId = requestId},
                 [self, requestId, productId = product.Id, onSuccess = std::move(onSuccess),
                  onFailure = std::move(onFailure)](const ICanvasPayDialog::Answer& answer) {
                     Logger::Info("[FacebookBillingService] Facebook Pay Result: " + Loggable(answer));
                     BillingResult result = ReadAnswer(answer, requestId);
                     if (result.Status != BillingStatus::Ok) {
                         if (onFailure)
                             onFailure(result.Status);
                         return;
                     }
                     // The timer gets its own copies of the result and the callbacks, since it
                     // runs after the answer's lambda has returned.
                     Runtime::MainLoop::Schedule(VerificationDelay, [self, productId, result, onSuccess, onFailure] {
                         if (const auto service = self.Lock())
                             service->Verify(productId, result, onSuccess, onFailure);
                     });
                 });
}

void FacebookBillingService::Verify(const std::string& productId, BillingResult paid,
                                    std::function<void(BillingResult)> onSuccess,
                                    std::function<void(BillingStatus)> onFailure)
{
    const auto request = New<FacebookPurchaseVerificationRequest>();
    request->SetSignedRequest(paid.SignedRequest);
    request->SetPaymentId(paid.PaymentId);
    request->SetStatus(paid.PaymentStatus);
    request->SetProductId(productId);
    // The content of the response is not read: its arrival is the confirmation, and `onSuccess`
    // receives the fields that the dialog gave. A `VerificationError` differs from the other
    // failures in that the dialog had already reported the payment as completed.
    _web->SendRequest<FacebookPurchaseVerificationResponse>(
        request,
        [paid, onSuccess](FacebookPurchaseVerificationResponse) {
            Logger::Info("[FacebookBillingService] Verification Success");
            if (onSuccess)
                onSuccess(paid);
        },
        [onFailure](const WebError&) {
            Logger::Info("[FacebookBillingService] Verification Error");
            if (onFailure)
                onFailure(BillingStatus::VerificationError);
        });
}

} // namespace Quadrel::Core
