/*
 * Makes transactions for each outcome of a purchase, has the server validate those that carry a
 * purchase, and tells the purchaser how it ended. Save runs Validate under a retrier, Validate
 * asks the service, and HandleValidation turns the answer into a tracking event, a report and a
 * result. That result steers the retrier: Success settles the save, even for a refused receipt,
 * while Error marks the attempt as unsuccessful. Report is the common way to the purchaser and
 * picks the event by the transaction's state. Callbacks hold the factory weakly, so a pending save
 * does not keep it alive.
 */
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserBase.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Runtime/Exception.h"

namespace Corvane::Payments::IAP {

using Core::Result;
using Runtime::Task;

namespace {

// The id part of the error texts, such as "request_id=r1 transaction_id= product_id=p1" while the
// purchase has no id yet. The transaction must not be null.
std::string Ids(const std::string& requestId, const TransactionPtr& transaction)
{
    return "request_id=" + requestId +
           " transaction_id=" + (transaction->Purchase ? transaction->Purchase->TransactionId : std::string()) +
           " product_id=" + transaction->SanitizedProductId();
}

} // namespace

TransactionFactoryBase::TransactionFactoryBase(std::weak_ptr<InAppPurchaserBase> purchaser,
                                               std::shared_ptr<InAppPurchaseServiceBase> service,
                                               std::shared_ptr<IPurchaseTracker> tracker,
                                               std::shared_ptr<const InAppPurchaseSettings> settings,
                                               TaskDelayer taskDelayer) : _taskDelayer(std::move(taskDelayer))
{
    Core::MultiPreconditions checks;
    checks.True(!purchaser.expired(), "inAppPurchaser");
    checks.NotNull(service, "service");
    checks.NotNull(tracker, "trackService");
    checks.NotNull(settings, "inAppPurchaseSettings");
    // When a check fails, all four members stay unset, and Save then returns at once because it
    // finds no settings.
    if (!checks.IsSuccessful())
        return;
    _purchaser = std::move(purchaser);
    _service = std::move(service);
    _tracker = std::move(tracker);
    _settings = std::move(settings);
}

TransactionPtr TransactionFactoryBase::CreateCancelled(std::string productId)
{
    // Without a purchase there is nothing for the server to check, so Validate reports this one
    // directly.
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Cancelled);
}

TransactionPtr TransactionFactoryBase::CreateUnknown(std::string productId)
{
    // Report has no event for this state, so the purchaser hears nothing of it.
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Unknown);
}

TransactionPtr TransactionFactoryBase::CreateFailed(std::string productId, TransactionErrorType error,
                                                    std::string errorMessage, std::shared_ptr<PurchaseData> purchase)
{
    // The purchase may be null. When it is given, it is shared and not copied, so the failure
    // still carries the store's receipt and ids.
    return std::make_shared<TransactionData>(
        std::move(productId), TransactionState::Failed,
        std::make_shared<const FailedData>(FailedData{error, std::move(errorMessage)}), std::move(purchase));
}

TransactionPtr TransactionFactoryBase::CreateComplete(std::string productId, std::string transactionId,
                                                      std::string receiptData, std::string date)
{
    // The new purchase holds only the id, receipt and date; the store's own part, such as
    // GooglePlay, is still absent and has to be set on it afterwards.
    return std::make_shared<TransactionData>(
        std::move(productId), TransactionState::Completed, nullptr,
        std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date)));
}

TransactionPtr TransactionFactoryBase::CreatePending(std::string productId, std::string transactionId,
                                                     std::string receiptData, std::string date)
{
    // Validate sends this state to the server just like Completed, and a successful answer turns
    // it into a completed transaction.
    return std::make_shared<TransactionData>(
        std::move(productId), TransactionState::Pending, nullptr,
        std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date)));
}

TransactionPtr TransactionFactoryBase::CreatePendingApproval(std::string productId, std::string transactionId,
                                                             std::string receiptData, std::string date)
{
    // Unlike Pending, this state is not validated: Validate passes it straight to Report.
    return std::make_shared<TransactionData>(
        std::move(productId), TransactionState::PendingApproval, nullptr,
        std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date)));
}

TransactionPtr TransactionFactoryBase::CreateWarning(std::string productId, std::string transactionId,
                                                     std::string receiptData, std::string date)
{
    return std::make_shared<TransactionData>(
        std::move(productId), TransactionState::Warning, nullptr,
        std::make_shared<PurchaseData>(std::move(transactionId), std::move(receiptData), std::move(date)));
}

TransactionPtr TransactionFactoryBase::CreateWarning(std::string productId, std::shared_ptr<PurchaseData> purchase)
{
    // Shares the given purchase, so a warning about a failed attempt refers to the same object
    // that a later attempt may still fill with the server's id.
    return std::make_shared<TransactionData>(std::move(productId), TransactionState::Warning, nullptr,
                                             std::move(purchase));
}

std::optional<PassthroughData>
TransactionFactoryBase::CreatePassthroughData(const std::shared_ptr<PurchaseRequest>& request)
{
    if (!request)
        return std::nullopt;
    return PassthroughData(request->RequestId, request->ProductId, request->StartTime, request->ReadOnlyMetadata,
                           request->Item);
}

void TransactionFactoryBase::Save(TransactionPtr transaction, std::optional<PassthroughData> record,
                                  std::string warningMessage)
{
    if (!_settings)
        return;
    // These two stores skip server validation and retries: the transaction is reported in the
    // state it came with. Report lets a Pending transaction through for these stores alone.
    const Store store = _settings->ActiveStore();
    if (store == Store::DirectPay || store == Store::StripeAndroid) {
        Report(transaction, record, "");
        return;
    }
    const RetryPolicy& policy = _settings->Values().Transaction;
    // The factory keeps the retrier in its list and the retrier keeps this lambda, so a strong
    // pointer here would form a cycle and neither would be freed. The transaction and record are
    // captured by value because the attempts outlive this call.
    const auto retrier = New<Retrier>(
        [weak = std::weak_ptr(Self(this)), transaction, record, warningMessage]() -> Task<Result<>> {
            const auto self = weak.lock();
            if (!self)
                return Task<Result<>>::Canceled();
            return self->Validate(transaction, record, warningMessage);
        },
        policy.MaxRetries, policy.InitialDelay, policy.Multiplier, policy.MaxDelay, nullptr,
        _settings->Values().ThreadDispatcher, _taskDelayer);
    // Listed before it runs, so that a task that finishes at once still finds its entry to erase,
    // and so that Dispose can reach each save that is under way.
    _saveRetriers.push_back(retrier);
    retrier->RunTask().Callback(
        [weak = std::weak_ptr(Self(this)), retrier, transaction, record](const Task<Result<>>& done) {
            const auto self = weak.lock();
            if (!self)
                return;
            std::erase(self->_saveRetriers, retrier);
            // Success means that the outcome has already been dealt with inside Validate, so
            // reporting here would tell the purchaser twice.
            if (done.IsSucceeded() && done.Result().IsSuccessful())
                return;
            std::string message;
            // A faulted or cancelled task has no result to read, so Result() is touched only in
            // the last branch. The transaction's text goes into the message with its receipt
            // masked.
            if (done.IsFaulted())
                message = "Validate Transaction Retry Task has faulted. transactionData=" + transaction->ToString();
            else if (done.IsCanceled())
                message = "Validate Transaction Retry Task was canceled. transactionData=" + transaction->ToString();
            else
                message = "Validate Transaction Retry Task was unsuccessful. errorInfo=" +
                          done.Result().ErrorInfo()->ToString() + ", transactionData=" + transaction->ToString();
            // The purchaser gets a final Failed event once the retrier has given up. It keeps the
            // purchase, so the handler can still tell which store transaction is concerned.
            self->Report(self->CreateFailed(transaction->ProductId, TransactionErrorType::FinishRetryExceeded, message,
                                            transaction->Purchase),
                         record, "");
        });
}

Task<Result<>> TransactionFactoryBase::Validate(TransactionPtr transaction, std::optional<PassthroughData> record,
                                                std::string warningMessage)
{
    // Nothing to save counts as success, which ends the retries and spares the code below a null
    // check.
    if (!transaction)
        return Task<Result<>>::FromResult(Result<>::Success());
    if (!transaction->Purchase) {
        Report(transaction, record, "");
        return Task<Result<>>::FromResult(Result<>::Success());
    }
    // Only Pending and Completed go to the server. This is also the one path on which the caller's
    // warningMessage reaches the purchaser, and Report uses it for the Warning state alone.
    if (transaction->State != TransactionState::Pending && transaction->State != TransactionState::Completed) {
        Report(transaction, record, warningMessage);
        return Task<Result<>>::FromResult(Result<>::Success());
    }
    // The request named by the transaction wins over the local record. With no request and a
    // record for "r1", the id is "r1"; with neither, it is empty.
    const std::string requestId = transaction->Request ? transaction->Request->RequestId
                                  : record             ? record->PurchaseRequestId
                                                       : std::string();
    SendSaveEvent("validation_started", transaction, 1, std::nullopt, requestId);
    Task<CreateTransactionResult> answer;
    try {
        answer = _service->CreateTransaction(transaction, record);
    } catch (...) {
        // A throw from the call itself becomes a faulted task, so HandleValidation treats it like
        // a failure that arrives later.
        answer = Task<CreateTransactionResult>::FromException(std::current_exception());
    }
    return answer.Callback(
        [weak = std::weak_ptr(Self(this)), transaction, record, requestId](const Task<CreateTransactionResult>& done) {
            const auto self = weak.lock();
            if (!self)
                return Result<>::Error({}, std::string("The transaction factory is gone"));
            return self->HandleValidation(done, transaction, record, requestId);
        });
}

Result<> TransactionFactoryBase::HandleValidation(const Task<CreateTransactionResult>& answer,
                                                  const TransactionPtr& transaction,
                                                  const std::optional<PassthroughData>& record,
                                                  const std::string& requestId)
{
    // The try also covers the purchaser's handlers called through Report, so a std::exception
    // thrown by one of them ends in the catch below as an unsuccessful attempt.
    try {
        // Faulted and cancelled answers have to be sorted out first, because Result() below needs
        // a task that succeeded. Both give a Warning and not a Failed event, since the save may
        // still succeed on another attempt.
        if (answer.IsFaulted()) {
            SendSaveEvent("failed", transaction, 1, ExceptionMessage(answer.Error()), requestId);
            Report(CreateWarning(transaction->ProductId, transaction->Purchase), record,
                   "Exception during validation.");
            return Result<>::Error({},
                                   "Exception during validation, code=validating_transaction_exception, " +
                                       Ids(requestId, transaction),
                                   nullptr, answer.Error());
        }
        if (answer.IsCanceled()) {
            SendSaveEvent("canceled", transaction, 1, "validate_transaction_canceled", requestId);
            Report(CreateWarning(transaction->ProductId, transaction->Purchase), record, "Validation canceled.");
            return Result<>::Error({}, "Validate transaction canceled, code=validating_transaction_canceled " +
                                           Ids(requestId, transaction));
        }
        const CreateTransactionResult& result = answer.Result();
        if (result.IsSuccessful()) {
            const CreatedTransaction& created = result.SuccessValue();
            // The server's ids are filled in before the event and the report: the event sends the
            // transaction id, and ToCompleted copies the request as it is at that moment. An id
            // that the store has given is kept.
            if (transaction->Purchase && transaction->Purchase->TransactionId.empty())
                transaction->SetTransactionId(created.TransactionId);
            if (!created.PurchaseRequestId.empty())
                transaction->SetRequest(RequestData{created.PurchaseRequestId, created.Metadata, created.Item});
            // The value is the time in milliseconds since the purchase started. Without a record
            // it is std::nullopt, which leaves the datum out instead of sending the default 1.
            SendSaveEvent("validation_success", transaction,
                          record ? std::optional<std::int64_t>(record->MillisecondsSinceStartTime()) : std::nullopt,
                          transaction->Purchase->TransactionId, requestId);
            Report(transaction->ToCompleted(transaction), record, "");
            return Result<>::Success();
        }
        switch (result.ErrorValue()) {
        // Goes to the purchaser directly, because Report drops Pending for the stores that are
        // validated. Error keeps the save unsettled, as the server has not decided yet.
        case CreateTransactionError::Pending:
            if (const auto purchaser = Purchaser())
                purchaser->OnPurchasePendingEvent(transaction, record, true);
            return Result<>::Error({}, std::string("Validate Transaction Pending."));
        // The refusal is a final answer, so the purchase is reported as failed and the attempt
        // returns Success. An Error here would lead Save to report a second failure.
        case CreateTransactionError::InvalidTransaction:
            SendSaveEvent("validation_failed", transaction, 1, std::nullopt, requestId);
            Report(CreateFailed(transaction->ProductId, TransactionErrorType::ReceiptValidationError,
                                "Server receipt validation failed", transaction->Purchase),
                   record, "");
            return Result<>::Success();
        // Each attempt that fails this way sends its own warning: three of them give three
        // warnings, followed by one Failed event from Save when the retrier gives up.
        case CreateTransactionError::NetworkFailure:
            Report(CreateWarning(transaction->ProductId, transaction->Purchase), record, "Validation failed.");
            return Result<>::Error({}, "Validate transaction failed, code=validating_transaction_failed, " +
                                           Ids(requestId, transaction));
        default: return Result<>::Error({}, std::string("Unhandled Create Transaction Request."));
        }
    } catch (const std::exception& failure) {
        SendSaveEvent("failed", transaction, 1, failure.what(), std::nullopt);
        Report(CreateWarning(transaction->ProductId, transaction->Purchase), record,
               "Exception during saving transaction.");
        return Result<>::Error(
            {}, "Error saving transaction, code=saving_transaction_failure " + Ids(requestId, transaction), nullptr,
            std::current_exception());
    }
}

void TransactionFactoryBase::Report(const TransactionPtr& transaction, const std::optional<PassthroughData>& record,
                                    const std::string& warningMessage)
{
    const auto purchaser = Purchaser();
    // Once the purchaser is gone there is nobody to tell, and the outcome is dropped.
    if (!transaction || !purchaser)
        return;
    switch (transaction->State) {
    case TransactionState::Failed: purchaser->OnPurchaseFailedEvent(transaction, record); break;
    case TransactionState::Pending: {
        const Store store = _settings->ActiveStore();
        if (store == Store::DirectPay || store == Store::StripeAndroid)
            purchaser->OnPurchasePendingEvent(transaction, record, false);
        break;
    }
    case TransactionState::PendingApproval: purchaser->OnPurchasePendingApprovalEvent(transaction, record); break;
    case TransactionState::Cancelled: purchaser->OnPurchaseCancelledEvent(transaction, record); break;
    case TransactionState::Warning: purchaser->OnPurchaseWarningEvent(transaction, record, warningMessage); break;
    case TransactionState::Completed: purchaser->OnPurchaseCompletedEvent(transaction, record); break;
    case TransactionState::Unknown: break;
    }
}

void TransactionFactoryBase::SendSaveEvent(const std::string& phylum, const TransactionPtr& transaction,
                                           std::optional<std::int64_t> value, std::optional<std::string> family,
                                           std::optional<std::string> requestId)
{
    if (!_tracker)
        return;
    // The product goes out as the class and the request id as the milestone; family carries a
    // detail of the phylum, such as the error text or, on success, the transaction id.
    _tracker->LogEvent(CountEvent("count.iap_save_transaction", {.Kingdom = "save_transaction",
                                                                 .Phylum = phylum,
                                                                 .Value = value,
                                                                 .Class = transaction->SanitizedProductId(),
                                                                 .Family = std::move(family),
                                                                 .Milestone = std::move(requestId)}));
}

void TransactionFactoryBase::Dispose()
{
    // A copy: a save whose wait ends now leaves the list while it is walked.
    const auto retriers = _saveRetriers;
    // The copied list shares ownership, so a retrier that its callback erases from _saveRetriers
    // lives on until both calls on it have returned.
    for (const auto& retrier : retriers) {
        retrier->Stop();
        retrier->ForceRetryNow();
    }
}

} // namespace Corvane::Payments::IAP
