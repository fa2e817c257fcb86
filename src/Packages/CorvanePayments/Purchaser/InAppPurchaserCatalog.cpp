/*
 * Keeps the sellable items current in a loop. A fetch cancels the planned refresh, waits for the
 * store's initialisation and asks the store for products; a good result replaces the items and
 * their lookup maps together, saves the catalogue and raises the update event. The finished fetch
 * then plans the next one, with a delay that depends on how it went. Store trouble is told through
 * the returned status, beside the items already held, while errors are kept for a purchaser that
 * is disposed, not initialised or gone. Continuations lock a weak pointer first, so a destroyed
 * purchaser ends the loop.
 */
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvanePayments/Purchaser/InAppPurchaser.h"
#include "Packages/CorvanePayments/Stores/StoreBase.h"
#include "Packages/CorvanePayments/Tracking/IPurchaseTracker.h"
#include "Runtime/CancellationSource.h"

// The purchaser's catalogue: population from a catalogue, the product fetch through the store, and the refresh that
// repeats it.

namespace Corvane::Payments::IAP {

using Core::Result;
using Runtime::Task;
using Runtime::TimeSpan;

// Builds the new list and maps aside and then swaps them in, so the three agree on which items
// exist. The first item with a given code or id wins: of (a, 1), (b, 1) and (a, 2) only (a, 1) is
// kept, because each of the others repeats one key.
void InAppPurchaser::PopulateCatalog(const CachedCatalog& catalog, PurchasableItemsStatus status)
{
    std::vector<PurchasableItem> items;
    std::map<std::string, PurchasableItem> byCode;
    std::map<std::string, PurchasableItem> byId;
    for (const auto& item : catalog.Items) {
        // An item without code or id cannot be looked up, so it is not shown either.
        if (!item || !item->ProductCode || !item->ProductId || byCode.contains(*item->ProductCode) ||
            byId.contains(*item->ProductId))
            continue;
        byCode.emplace(*item->ProductCode, *item);
        byId.emplace(*item->ProductId, *item);
        items.push_back(*item);
    }
    // The old items are moved out for the event, which leaves `_items` unusable until it is
    // assigned two lines below.
    std::vector<PurchasableItem> previous = std::move(_items);
    _itemsStatus = status;
    _items = std::move(items);
    _itemsByCode = std::move(byCode);
    _itemsById = std::move(byId);
    CatalogTimestamp = catalog.CatalogTimestamp;

    // The catalogue is saved as it was passed in, with the items that the loop skipped. A failed
    // save is only tracked; the items in memory stay in force.
    const Result<> saved = _collaborators.CatalogSerializer ? _collaborators.CatalogSerializer->Save(catalog)
                                                            : Result<>::Error({}, std::string("No catalogue store"));
    const bool ok = saved.IsSuccessful();
    Track(CountEvent("count.iap_catalog_cache", {.Kingdom = "catalog_cache",
                                                 .Phylum = "save",
                                                 .Class = ok ? "True" : "False",
                                                 .Family = ok ? std::string() : saved.ErrorInfo()->ToString(),
                                                 .Milestone = _sessionId}));
    // Raised last, so a listener that asks the purchaser for its items already sees the new ones.
    RaiseCatalogUpdated({std::move(previous), _items, status});
}

// Wraps whatever was populated last as a success, even when the status tells of a failure.
// `_itemsStatus` is not touched, so the two can differ after a failed fetch.
FetchProductsResult InAppPurchaser::CurrentItems(PurchasableItemsStatus status,
                                                 std::vector<std::string> invalidIds) const
{
    return FetchProductsResult::Success({_items, std::move(invalidIds), status});
}

Task<FetchProductsResult> InAppPurchaser::FetchProducts()
{
    // A fetch asked for by the caller starts the back-off over at the initial delay; only the
    // refresh chain passes a grown one.
    return FetchProductsWithDelay(_collaborators.Settings->Values().RefreshCatalog.InitialDelay);
}

Task<FetchProductsResult> InAppPurchaser::FetchProductsWithDelay(TimeSpan currentDelay)
{
    if (_isDisposed)
        return Task<FetchProductsResult>::FromResult(FetchProductsResult::Error(
            FetchProductsError::NotInitialized, "Unable to Fetch Products. IAP SDK was Disposed."));
    if (!_storeInitTask)
        return Task<FetchProductsResult>::FromResult(FetchProductsResult::Error(
            FetchProductsError::NotInitialized, "Unable to Fetch Products. InAppPurchaser was not initialized."));
    // This fetch plans its own follow-up when it ends, so the pending one must go, or two chains
    // would run.
    CancelCatalogRefresh();
    // Holds a plain `this`, so the continuations below may call it only after their weak pointer
    // has locked.
    const auto productsEvent = [this](std::string phylum, std::optional<std::string> className = std::nullopt,
                                      std::optional<std::string> family = std::nullopt,
                                      std::optional<std::string> genus = std::nullopt, bool withSession = true) {
        Track(CountEvent("count.iap_get_products",
                         {.Kingdom = "get_products",
                          .Phylum = std::move(phylum),
                          .Class = std::move(className),
                          .Family = std::move(family),
                          .Genus = std::move(genus),
                          .Milestone = withSession ? std::optional(_sessionId) : std::nullopt}));
    };
    productsEvent("started");
    return WaitForStoreInit().Callback([weak = std::weak_ptr(Self(this)), currentDelay, productsEvent](
                                           const Task<std::optional<Result<>>>& waited) -> Task<FetchProductsResult> {
        const auto self = weak.lock();
        if (!self)
            return Task<FetchProductsResult>::Canceled();
        const std::optional<Result<>>& init = waited.Result();
        // No value means that the wait timed out; a value without success means that the store's
        // initialisation failed. Both are retried through the refresh.
        if (!init || !init->IsSuccessful()) {
            productsEvent("failed", init ? "store_init_failed" : "store_init_timed_out");
            self->KickOffCatalogRefresh(currentDelay, false);
            return Task<FetchProductsResult>::FromResult(
                self->CurrentItems(PurchasableItemsStatus::CatalogAndStoreProductsNotFetched));
        }
        Task<FetchProductsResult> fetch;
        // A store that throws before it returns a task is turned into a faulted task, so the
        // continuation below handles both kinds of failure in one place.
        try {
            fetch = self->Store()->FetchProducts();
        } catch (...) {
            fetch = Task<FetchProductsResult>::FromException(std::current_exception());
        }
        return fetch.Callback([weak, currentDelay, productsEvent](const Task<FetchProductsResult>& done) {
            const auto self = weak.lock();
            if (!self)
                return FetchProductsResult::Error(FetchProductsError::NotInitialized, "The purchaser is gone");
            // Stays `Unknown` when the store's task did not succeed, since there is then no error
            // value to translate.
            PurchasableItemsStatus status = PurchasableItemsStatus::Unknown;
            std::vector<std::string> invalidIds;
            if (!done.IsSucceeded()) {
                productsEvent("failed", "store_products_exception", ExceptionMessage(done.Error()), std::nullopt,
                              false);
                self->KickOffCatalogRefresh(currentDelay, false);
            } else if (const FetchProductsResult& result = done.Result(); result.IsSuccessful()) {
                const FetchProductsSuccess& fetched = result.SuccessValue();
                CachedCatalog catalog{{}, Runtime::DateTime::UtcNow()};
                for (const PurchasableItem& item : fetched.PurchasableItems)
                    catalog.Items.emplace_back(item);
                status = fetched.Status;
                invalidIds = fetched.InvalidProductIds;
                self->PopulateCatalog(catalog, status);
                // A fetch can succeed with a lesser status. Its items are still shown, but the
                // refresh counts it as a failure and comes back sooner.
                self->KickOffCatalogRefresh(currentDelay, status == PurchasableItemsStatus::Successful);
            } else {
                const FetchProductsError error = result.ErrorValue();
                productsEvent("failed", "store_products_error", Runtime::EnumName(error), result.ErrorInfo()->Message(),
                              false);
                switch (error) {
                case FetchProductsError::FetchStoreProductsFailed:
                    status = PurchasableItemsStatus::StoreProductsNotFetched;
                    break;
                case FetchProductsError::FetchCatalogFailed:
                case FetchProductsError::NotInitialized:
                case FetchProductsError::FetchingProductsAlreadyInProgress:
                    status = PurchasableItemsStatus::CatalogAndStoreProductsNotFetched;
                    break;
                }
                self->KickOffCatalogRefresh(currentDelay, false);
            }
            return self->CurrentItems(status, std::move(invalidIds));
        });
    });
}

void InAppPurchaser::CancelCatalogRefresh()
{
    if (_refreshCancelSource)
        _refreshCancelSource->Cancel();
    _refreshCancelSource.reset();
}

// Plans the next fetch: `wait` is the pause before it, `next` the delay it will use should it fail
// in turn. With an initial delay of 10 s, a multiplier of 2 and a maximum of 60 s, repeated
// failures wait 10, 20, 40, 60 and 60 s. A success waits 60 s and hands on 10 s, so the first
// failure after it is retried quickly again.
void InAppPurchaser::KickOffCatalogRefresh(TimeSpan currentDelay, bool succeeded)
{
    // The wait being replaced is cancelled, so that one refresh chain runs at a time.
    CancelCatalogRefresh();
    const RetryPolicy& policy = _collaborators.Settings->Values().RefreshCatalog;
    const TimeSpan wait = succeeded ? policy.MaxDelay : currentDelay;
    const TimeSpan grown = currentDelay * policy.Multiplier;
    const TimeSpan next = succeeded ? policy.InitialDelay : (grown >= policy.MaxDelay ? policy.MaxDelay : grown);
    const Runtime::CancellationSource source;
    _refreshCancelSource = source;
    // Numbers this wait, because the continuation of a cancelled wait may run after its successor
    // has stored a new source.
    const std::uint64_t generation = ++_refreshGeneration;
    Core::TaskUtil::Delay(wait, source.Token(), _collaborators.Settings->Values().ThreadDispatcher)
        .Callback([weak = std::weak_ptr(Self(this)), generation, next](const Task<>& waited) {
            const auto self = weak.lock();
            if (!self)
                return;
            // Only this wait's own handle goes; a newer one stays.
            if (self->_refreshGeneration == generation)
                self->_refreshCancelSource.reset();
            if (!waited.IsSucceeded() || self->_isDisposed)
                return;
            // The returned task is dropped: new items reach the game through `CatalogUpdated`, and
            // the fetch plans the refresh that follows.
            self->FetchProductsWithDelay(next);
        });
}

} // namespace Corvane::Payments::IAP
