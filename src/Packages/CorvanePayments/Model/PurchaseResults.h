#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Packages/CorvanePayments/Model/PurchasableItem.h"
#include "Packages/CorvanePayments/Model/PurchaseEnums.h"
#include "Runtime/DateTime.h"

#include <string>
#include <vector>

// The result objects and event data of the purchaser's operations.

namespace Corvane::Payments::IAP {

struct FetchProductsSuccess
{
    std::vector<PurchasableItem> PurchasableItems;
    std::vector<std::string> InvalidProductIds;
    PurchasableItemsStatus Status = PurchasableItemsStatus::Unknown;

    std::string ToString() const;
};

/// Items, the ids the store did not know and how complete the list is; or a `FetchProductsError`.
using FetchProductsResult = Core::Result<FetchProductsSuccess, FetchProductsError>;

struct TransactionHistory
{
    std::optional<std::string> TransactionId;
    std::optional<std::string> ProductId;
    std::optional<std::string> os;
    std::optional<std::string> Store;
    TransactionStatus Status = TransactionStatus::Unknown;
    /// The moment and the offset it was given in.
    Runtime::DateTime TransactionDateTimeOffset;
    Runtime::TimeSpan Offset;

    Runtime::DateTime TransactionDate() const { return TransactionDateTimeOffset; }
    std::string ToString() const;
};

struct TransactionHistoryRequest
{
    TransactionHistoryRequest(TransactionStatus status, std::string gameSku) :
        Status(status), GameSku(std::move(gameSku))
    {}

    int Page = 1;
    int PerPage = 100;
    TransactionStatus Status;
    std::string GameSku;

    std::string ToString() const;
};

using FetchTransactionHistoryResult = Core::Result<std::vector<TransactionHistory>, Core::ErrorCode>;

struct UnconsumedProducts
{
    std::vector<std::string> UnconsumedProductIds;

    std::string ToString() const;
};

using GetUnconsumedProductsResult = Core::Result<UnconsumedProducts, Core::ErrorCode>;

struct DiagnosticInfo
{
    std::string ActiveStoreName;
    bool IsActiveStoreMobile = false;
    bool IsStoreInitialized = false;
    int PendingSave = 0;
    int PendingComplete = 0;

    std::string ToString() const;
};

struct PurchaseRestored
{
    std::string ProductId;
    std::string Type;
    std::string TransactionId;
};

struct PurchaseRestoredEventArgs
{
    bool Restored = false;
    std::optional<std::vector<PurchaseRestored>> RestoredProductIds;
};

struct CatalogEventArgs
{
    std::vector<PurchasableItem> OldPurchasableItems;
    std::vector<PurchasableItem> NewPurchasableItems;
    PurchasableItemsStatus Status = PurchasableItemsStatus::Unknown;
};

/// The message of the exception, empty for none or one that is no `std::exception`.
std::string ExceptionMessage(const std::exception_ptr& error);

/// The product id with its "." parts in reverse order, cut to 45 characters: com.example.coins100 becomes
/// coins100.example.com. Tracking puts it in the "class" of its events.
std::optional<std::string> GetSanitizedProductId(const std::optional<std::string>& productId);
std::string GetSanitizedProductId(const std::string& productId);

} // namespace Corvane::Payments::IAP
