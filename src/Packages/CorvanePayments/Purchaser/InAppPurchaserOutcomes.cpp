/*
 * Turns what the stores report into events for the game, and carries a completed purchase from its
 * report to its finish. A completed transaction enters a queue keyed by transaction id, is
 * announced from there, and leaves it only when the store has finished it; its passthrough record
 * is removed at the same point. Other outcomes are raised at once and never queued here.
 * Operations that need the store first wait for its initialisation, where an empty result means a
 * time-out, and use the store only after a success. Listeners run before the tracking event of the
 * same report, so their exceptions are caught here.
 */
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Server/InAppPurchaseServiceBase.h"
#include "Packages/CorvanePayments/Stores/StoreBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Runtime/Console.h"

#include <sstream>

// The outcome reporters, the queue of validated purchases that waits for the game, finishing a purchase, and the
// operations that only wait for the store and forward.

namespace Corvane::Payments::IAP {

using Core::Preconditions;
using Core::Result;
using Runtime::Task;

namespace {

/// Every listener hears the event; one that throws is logged and the others go on.
template <class Args> void RaiseToEveryListener(const Runtime::Event<const Args&>& event, const Args& args)
{
    try {
        // What still escapes from the raise is caught here, because callers go on to remove
        // records, notify the server and track.
        event.RaiseToAll(args);
    } catch (const std::exception& failure) {
        Runtime::Console::Warning(std::string("A purchase listener failed: ") + failure.what());
    } catch (...) {
        Runtime::Console::Warning("A purchase listener failed");
    }
}

// Stream formatting keeps the messages short: 30 seconds reads "30", where `std::to_string` on a
// double would give "30.000000".
std::string Seconds(Runtime::TimeSpan span)
{
    std::ostringstream text;
    text << span.TotalSeconds();
    return text.str();
}

} // namespace

// The transaction's own request is preferred, but only when it carries an item; otherwise the
// stored record stands in, as for a transaction that arrives without its request. None when
// neither is there.
std::optional<PurchaseRequestInfo> InAppPurchaser::GetPurchaseRequestInfo(const TransactionPtr& transaction,
                                                                          const std::optional<PassthroughData>& record)
{
    if (transaction && transaction->Request && transaction->Request->Item)
        return PurchaseRequestInfo(transaction->Request->RequestId, transaction->Request->Metadata,
                                   transaction->Request->Item);
    if (record)
        return record->ToPurchaseRequestInfo();
    return std::nullopt;
}

// Unlike `GetPurchaseRequestInfo`, this does not ask for an item. For a request without an item
// the id comes from the request, while the request info comes from the record. Empty when there is
// neither.
std::string InAppPurchaser::GetRequestId(const TransactionPtr& transaction,
                                         const std::optional<PassthroughData>& record)
{
    if (transaction && transaction->Request)
        return transaction->Request->RequestId;
    if (record)
        return record->PurchaseRequestId;
    return {};
}

void InAppPurchaser::OnPurchaseWarningEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                            std::string message)
{
    // Without a transaction there is no product to name, so nothing is raised or tracked.
    if (!Preconditions::NotNull(transaction, "transactionData"))
        return;
    PurchaseWarningEventArgs args;
    args.ProductId = transaction->ProductId;
    args.RequestInfo = GetPurchaseRequestInfo(transaction, record);
    args.WarningMessage = message;
    RaiseToEveryListener(PurchaseWarningOccurred, args);
    TrackPurchase("warning", transaction->SanitizedProductId(), message, std::nullopt,
                  GetRequestId(transaction, record));
}

void InAppPurchaser::OnPurchaseFailedEvent(TransactionPtr transaction, std::optional<PassthroughData> record)
{
    if (!Preconditions::NotNull(transaction, "transactionData") ||
        !Preconditions::NotNull(transaction->Failed, "transactionData.Failed"))
        return;
    PurchaseFailedEventArgs args;
    args.ProductId = transaction->ProductId;
    args.RequestInfo = GetPurchaseRequestInfo(transaction, record);
    // Listeners get the error translated to the event's own type, while the tracking event below
    // names the transaction's original error.
    args.Error = FailedData::EventArgErrorType(transaction->Failed->Error);
    args.ErrorMessage = transaction->Failed->ErrorMessage;
    RaiseToEveryListener(PurchaseFailed, args);
    try {
        // Started after the listeners have heard of the failure, and not awaited. The catch covers
        // only an exception thrown while the call is being made.
        _collaborators.Service->FailedTransaction(transaction, record).Forget();
    } catch (const std::exception&) {
        // The server's notice of a failure is a courtesy; nothing waits for it.
    }
    TrackPurchase("failed", transaction->SanitizedProductId(), Runtime::EnumName(transaction->Failed->Error),
                  transaction->Failed->ErrorMessage, GetRequestId(transaction, record));
}

void InAppPurchaser::OnPurchaseCancelledEvent(TransactionPtr transaction, std::optional<PassthroughData> record)
{
    if (!Preconditions::NotNull(transaction, "transactionData"))
        return;
    PurchaseCanceledEventArgs args;
    args.ProductId = transaction->ProductId;
    args.RequestInfo = GetPurchaseRequestInfo(transaction, record);
    RaiseToEveryListener(PurchaseCancelled, args);
    // A cancelled purchase is not queued, so `RunFinish` will not come by to remove its record; it
    // has to go here. The listeners have already had the request info taken from it.
    if (record)
        _repository->Remove(record->PurchaseRequestId);
    TrackPurchase("cancelled", transaction->SanitizedProductId(), std::nullopt, std::nullopt,
                  GetRequestId(transaction, record));
}

void InAppPurchaser::OnPurchasePendingEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                            bool willComplete)
{
    if (!Preconditions::NotNull(transaction, "transactionData") ||
        !Preconditions::NotNull(transaction->Purchase, "transactionData.Purchase"))
        return;
    const PurchaseData& purchase = *transaction->Purchase;
    // The signature is empty for a purchase without `GooglePlay` data.
    PurchasePendingEventArgs args(transaction->ProductId, GetPurchaseRequestInfo(transaction, record),
                                  purchase.TransactionId, purchase.ReceiptData, purchase.Date,
                                  purchase.GooglePlay ? purchase.GooglePlay->Signature : std::string(), "");
    args.WillComplete = willComplete;
    RaiseToEveryListener(PurchasePending, args);
    TrackPurchase("pending", transaction->SanitizedProductId(), _sessionId, purchase.TransactionId,
                  GetRequestId(transaction, record));
}

// Only tells the game that the purchase waits for approval. Nothing is queued, so this report
// alone does not let `FinishTransaction` accept the transaction id.
void InAppPurchaser::OnPurchasePendingApprovalEvent(TransactionPtr transaction, std::optional<PassthroughData> record)
{
    if (!Preconditions::NotNull(transaction, "transactionData") ||
        !Preconditions::NotNull(transaction->Purchase, "transactionData.Purchase"))
        return;
    const PurchaseData& purchase = *transaction->Purchase;
    const PurchasePendingApprovalEventArgs args(
        transaction->ProductId, GetPurchaseRequestInfo(transaction, record), purchase.TransactionId,
        purchase.ReceiptData, purchase.Date, purchase.GooglePlay ? purchase.GooglePlay->Signature : std::string(), "");
    RaiseToEveryListener(PurchasePendingApprovalOccurred, args);
    TrackPurchase("pending_approval", transaction->SanitizedProductId(), _sessionId, purchase.TransactionId,
                  GetRequestId(transaction, record));
}

void InAppPurchaser::OnPurchaseRestoredEvent(bool status, std::optional<std::vector<IAP::PurchaseRestored>> restored)
{
    // Uses `Raise`, not `RaiseToAll`: a listener that throws keeps the later ones from hearing of
    // the restore. The result is tracked either way.
    try {
        PurchaseRestored.Raise(PurchaseRestoredEventArgs{status, std::move(restored)});
    } catch (const std::exception& failure) {
        Runtime::Console::Warning(std::string("A restore listener failed: ") + failure.what());
    }
    TrackPurchase("restored", status ? "True" : "False", std::nullopt, std::nullopt, std::nullopt);
}

// Queues the purchase and does not raise `PurchaseCompleted` itself; that is left to
// `CompleteTransaction`, which can wait until the game has a listener.
void InAppPurchaser::OnPurchaseCompletedEvent(TransactionPtr transaction, std::optional<PassthroughData> record)
{
    if (!Preconditions::NotNull(transaction, "transactionData") ||
        !Preconditions::NotNull(transaction->Purchase, "transactionData.Purchase"))
        return;
    const std::string transactionId = transaction->Purchase->TransactionId;
    // Must come before the retryer runs, since the announcement reads this map. The transaction id
    // is the key by which `FinishTransaction` finds the entry.
    _pendingCompletion.Set(transactionId, PendingEntry{transaction, record});
    _transactionCompleteRetryer->RunTask().Forget();
    TrackPurchase("complete_queued", transaction->SanitizedProductId(), _sessionId, transactionId,
                  GetRequestId(transaction, record));
}

// Announces every queued purchase, not just the newest: if A is still unfinished when B is queued,
// the listeners hear of both. Success means announced, not finished, so the entries stay in the
// map.
Task<Result<>> InAppPurchaser::CompleteTransaction()
{
    // With nobody listening an announcement would be lost. The error marks the run as failed, and
    // the queue is kept as it is for a later run.
    if (!PurchaseCompleted.HasListeners())
        return Task<Result<>>::FromResult(
            Result<>::Error({}, std::string("Complete Transaction task cannot complete")));
    // A copy: a listener may finish a purchase, which changes the map, while the others are announced.
    const std::vector<std::pair<std::string, PendingEntry>> entries(_pendingCompletion.begin(),
                                                                    _pendingCompletion.end());
    // A purchase that a listener finishes during the loop is still announced from the copy if its
    // turn comes later.
    for (const auto& [transactionId, entry] : entries) {
        const auto& [transaction, record] = entry;
        if (!transaction->Purchase)
            continue;
        const PurchaseData& purchase = *transaction->Purchase;
        const PurchaseCompleteEventArgs args(transaction->ProductId, GetPurchaseRequestInfo(transaction, record),
                                             purchase.TransactionId, purchase.ReceiptData, purchase.Date,
                                             purchase.GooglePlay ? purchase.GooglePlay->Signature : std::string(),
                                             purchase.DirectPay ? purchase.DirectPay->Vendor : std::string());
        RaiseToEveryListener(PurchaseCompleted, args);
        // The request id and the elapsed milliseconds come from the record alone; without a record
        // both are left out.
        TrackPurchase("completed", transaction->SanitizedProductId(), _sessionId, purchase.TransactionId,
                      record ? std::optional(record->PurchaseRequestId) : std::nullopt,
                      record ? std::optional<std::int64_t>(record->MillisecondsSinceStartTime()) : std::nullopt);
    }
    return Task<Result<>>::FromResult(Result<>::Success());
}

// Refuses at once when initialisation has not begun or the id is not queued. A transaction that
// was already finished has left the queue, so a second call for it ends in the same error as an
// unknown id.
Task<Result<>> InAppPurchaser::FinishTransaction(std::string transactionId)
{
    if (!_storeInitTask)
        return Task<Result<>>::FromResult(Result<>::Error({}, std::string("InAppPurchaser was not initialized")));
    if (!_pendingCompletion.Contains(transactionId)) {
        // The refused attempt is tracked as initiated too, so that each tracked failure has its
        // start.
        TrackFinish("initiated", "", _sessionId, transactionId, "");
        TrackFinish("failed", "", "could_not_find_transaction", transactionId, "");
        return Task<Result<>>::FromResult(
            Result<>::Error({}, "Unable to FinishTransaction because it is not valid. TransactionId=" + transactionId));
    }
    return RunFinish(std::move(transactionId));
}

Task<Result<>> InAppPurchaser::RunFinish(std::string transactionId)
{
    // Copied, because the map may change during the waits below. `At` relies on the check that
    // `FinishTransaction` has just made.
    const PendingEntry entry = _pendingCompletion.At(transactionId);
    const TransactionPtr transaction = entry.first;
    const std::optional<PassthroughData> record = entry.second;
    const std::string product = transaction->SanitizedProductId();
    const std::string requestId = record ? record->PurchaseRequestId : std::string();
    TrackFinish("initiated", product, _sessionId, transactionId, requestId);

    const Task<std::optional<Result<>>> waited = WaitForStoreInit();
    // Awaits an empty continuation instead of the task itself: this only waits for the end, and
    // the outcome is read from the task afterwards.
    co_await waited.Callback([] {});
    const auto init = waited.Result();
    // None stands for the time-out, which is told apart from a failed initialisation by its own
    // tracking event and message code.
    if (!init) {
        TrackFinish("failed", product, "timeout", transactionId, requestId);
        co_return Result<>::Error(
            {}, "Timed out after " + Seconds(_collaborators.Settings->Values().StoreInitTimeout) +
                    "s waiting for store to initialize.  Not finishing transaction for product ID " + product +
                    ", transaction_id=" + transactionId + ". code=finish_transaction_store_init_timed_out");
    }
    if (!init->IsSuccessful()) {
        TrackFinish("failed", product, "store_init_failed", std::nullopt, requestId);
        co_return Result<>::Error({}, "Store failed to initialize. Not finishing transaction for product ID " +
                                          product + ", transaction_id=" + transactionId +
                                          ". code=finish_transaction_store_init_failed");
    }
    Task<Result<>> finish;
    try {
        // The store is asked for after the wait, so an override set in the meantime is the one
        // used. A direct throw becomes a faulted task and joins the handling below.
        finish = Store()->FinishPurchase(transaction);
    } catch (...) {
        finish = Task<Result<>>::FromException(std::current_exception());
    }
    co_await finish.Callback([] {});
    // Brings the three ways a task can end to one result: the store's own answer, the message of
    // its exception, or a fixed text for a cancelled task.
    const Result<> finished = finish.IsSucceeded() ? finish.Result()
                              : finish.IsFaulted() ? Result<>::Error({}, ExceptionMessage(finish.Error()))
                                                   : Result<>::Error({}, std::string("The finish was cancelled"));
    // The entry and its record stay in place after a failure, so the game can call
    // `FinishTransaction` again with the same id.
    if (!finished.IsSuccessful()) {
        const std::string message = finished.ErrorInfo()->Message();
        TrackFinish("failed", product, message, transactionId, requestId);
        co_return Result<>::Error({}, "FinishPurchase failed for transaction_id=" + transactionId + ". " + message);
    }
    // Reached only after the store has finished the purchase. `Remove` tells whether the entry was
    // still there: when two finishes of one id overlap, the later one finds it gone and leaves the
    // repository alone.
    if (_pendingCompletion.Remove(transactionId) && record)
        _repository->Remove(record->PurchaseRequestId);
    TrackFinish("completed", product, "", transactionId, requestId,
                record ? std::optional<std::int64_t>(record->MillisecondsSinceStartTime()) : std::nullopt);
    co_return Result<>::Success();
}

// Each failure known here, whether not initialised, timed out or failed to initialise, is reported
// as a restore with status false, so a listener is not left waiting. Otherwise the call goes to
// the store, which reports through `OnPurchaseRestoredEvent`.
void InAppPurchaser::RestorePurchases()
{
    if (!_storeInitTask) {
        OnPurchaseRestoredEvent(false, std::nullopt);
        return;
    }
    WaitForStoreInit().Callback([weak = std::weak_ptr(Self(this))](const Task<std::optional<Result<>>>& waited) {
        const auto self = weak.lock();
        if (!self)
            return;
        if (!waited.Result() || !waited.Result()->IsSuccessful())
            self->OnPurchaseRestoredEvent(false, std::nullopt);
        else
            self->Store()->RestorePurchases();
    });
}

// Does nothing, without an error or an event, when the store is not ready by the end of the wait.
void InAppPurchaser::ClearPaymentQueue()
{
    if (!_storeInitTask)
        return;
    WaitForStoreInit().Callback([weak = std::weak_ptr(Self(this))](const Task<std::optional<Result<>>>& waited) {
        const auto self = weak.lock();
        if (self && waited.Result() && waited.Result()->IsSuccessful())
            self->Store()->ClearPaymentQueue();
    });
}

Task<GetUnconsumedProductsResult> InAppPurchaser::GetUnconsumedProducts()
{
    if (!_storeInitTask)
        return Task<GetUnconsumedProductsResult>::FromResult(
            GetUnconsumedProductsResult::Error({}, "InAppPurchaser was not initialized"));
    // Formatted before the wait, so the message names the time-out as it was when the call was
    // made.
    const std::string timeout = Seconds(_collaborators.Settings->Values().StoreInitTimeout);
    // A destroyed purchaser gives a cancelled task, a store that is not ready gives an error
    // result, and otherwise the store's own task is passed on unchanged.
    return WaitForStoreInit().Callback([weak = std::weak_ptr(Self(this)),
                                        timeout](const Task<std::optional<Result<>>>& waited) {
        const auto self = weak.lock();
        if (!self)
            return Task<GetUnconsumedProductsResult>::Canceled();
        if (!waited.Result())
            return Task<GetUnconsumedProductsResult>::FromResult(GetUnconsumedProductsResult::Error(
                {}, "Timed out after " + timeout + "s waiting for store to initialize during getUnconsumedProducts."));
        if (!waited.Result()->IsSuccessful())
            return Task<GetUnconsumedProductsResult>::FromResult(
                GetUnconsumedProductsResult::Error({}, "Store failed to initialize. Could not restore purchases."));
        return self->Store()->GetUnconsumedProducts();
    });
}

} // namespace Corvane::Payments::IAP
