/*
 * Declares the surface shared by the host game, which calls the operations and listens to the
 * events, and the store side, which calls the `On...` reporters. A purchase's outcome does not
 * come back through the task of `Purchase`, which only tells whether the request was refused up
 * front. It arrives later at a reporter, and the reporter raises the matching event.
 */
#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvanePayments/Model/PurchaseEventArgs.h"
#include "Packages/CorvanePayments/Model/PurchaseResults.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

/// The purchase library's entry point for the host game: the catalogue it can sell, the purchase and finish
/// operations and the events through which every purchase's outcome arrives. The store adapters and the transaction
/// factory report outcomes through its reporters.
class InAppPurchaserBase : public IDisposable
{
public:
    Runtime::Event<const PurchaseWarningEventArgs&> PurchaseWarningOccurred;
    // `InAppPurchaser` can raise this more than once for one transaction, because an entry stays
    // queued until `FinishTransaction` succeeds. Listeners have to tolerate a repeated transaction
    // id.
    Runtime::Event<const PurchaseCompleteEventArgs&> PurchaseCompleted;
    Runtime::Event<const PurchaseFailedEventArgs&> PurchaseFailed;
    Runtime::Event<const PurchaseCanceledEventArgs&> PurchaseCancelled;
    Runtime::Event<const PurchasePendingEventArgs&> PurchasePending;
    Runtime::Event<const PurchaseRestoredEventArgs&> PurchaseRestored;
    Runtime::Event<const PurchasePendingApprovalEventArgs&> PurchasePendingApprovalOccurred;
    Runtime::Event<const CatalogEventArgs&> CatalogUpdated;

    std::string WebCurrency;
    std::string WebLocale;
    std::string WebCountry;
    // Taken from the catalogue last populated; after a store fetch that is the UTC time at which
    // the result was handled.
    Runtime::DateTime CatalogTimestamp;

    // Handed out by reference, and a later populate replaces the contents. Copy the items to keep
    // them across a fetch.
    virtual const std::vector<PurchasableItem>& PurchasableItems() const = 0;
    virtual PurchasableItemsStatus ItemsStatus() const = 0;
    // In `InAppPurchaser` this map, the one by product id and the list hold the same items, since
    // an item that repeats a code or an id is left out of all three.
    virtual const std::map<std::string, PurchasableItem>& PurchasableItemsByProductCode() const = 0;
    virtual const std::map<std::string, PurchasableItem>& PurchasableItemsByProductId() const = 0;
    virtual const std::optional<Core::VariantMap>& SubscriptionIntroductoryPricingEligibility() const = 0;
    virtual const std::string& SessionId() const = 0;

    virtual void OnResume() = 0;
    virtual Runtime::Task<Core::Result<>> Initialize() = 0;
    // A successful result does not prove that the store answered: `InAppPurchaser` also returns
    // the items it already holds when the fetch fails, so callers have to read the status.
    virtual Runtime::Task<FetchProductsResult> FetchProducts() = 0;
    /// Refused up front with an error: none when the request reached the chain.
    virtual Runtime::Task<Core::ErrorInfoPtr> Purchase(std::shared_ptr<PurchaseRequest> request) = 0;
    virtual Runtime::Task<FetchTransactionHistoryResult> FetchTransactionHistory(TransactionHistoryRequest request) = 0;
    // Takes the store's transaction id, not the purchase request's id, and the transaction must
    // still be waiting in the completion queue.
    virtual Runtime::Task<Core::Result<>> FinishTransaction(std::string transactionId) = 0;
    virtual Runtime::Task<FetchProductsResult> UpdateWebCurrency(std::string currency) = 0;
    virtual Runtime::Task<FetchProductsResult> UpdateWebLocale(std::string locale) = 0;
    virtual Runtime::Task<FetchProductsResult> UpdateWebCountry(std::string country) = 0;
    virtual DiagnosticInfo GetDiagnosticInfo() const = 0;
    virtual void GetSubscriptionIntroductoryPricingEligibility() = 0;
    virtual Runtime::Task<VStoreDataResult>
    GetVStoreData(std::string deepLinkUri, bool includePlayerId, bool includeLocale,
                  std::optional<std::vector<std::pair<std::string, std::string>>> additionalQueryParams) = 0;
    // Returns nothing; the answer comes through `PurchaseRestored`.
    virtual void RestorePurchases() = 0;
    virtual void ClearPaymentQueue() = 0;
    virtual Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() = 0;

    virtual void OnPurchaseWarningEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                        std::string message) = 0;
    // Needs `Purchase` data on the transaction, as do the two pending reporters; without it
    // `InAppPurchaser` drops the report.
    virtual void OnPurchaseCompletedEvent(TransactionPtr transaction, std::optional<PassthroughData> record) = 0;
    virtual void OnPurchaseCancelledEvent(TransactionPtr transaction, std::optional<PassthroughData> record) = 0;
    // Needs `Failed` data on the transaction, from which the event's error and message are taken.
    virtual void OnPurchaseFailedEvent(TransactionPtr transaction, std::optional<PassthroughData> record) = 0;
    virtual void OnPurchasePendingApprovalEvent(TransactionPtr transaction, std::optional<PassthroughData> record) = 0;
    virtual void OnPurchasePendingEvent(TransactionPtr transaction, std::optional<PassthroughData> record,
                                        bool willComplete) = 0;
    virtual void OnPurchaseRestoredEvent(bool status, std::optional<std::vector<IAP::PurchaseRestored>> restored) = 0;

    /// One guard around the whole raise: a listener that throws ends it.
    void RaiseCatalogUpdated(const CatalogEventArgs& args);
};

} // namespace Corvane::Payments::IAP
