#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

enum class BillingStatus {
    Cancel = 0,
    Ok = 1,
    Banned = 2,
    Limit = 3,
    TransactionError = 4,
    VerificationError = 5,
    NotInitialized = 6,
    NetworkFailed = 7,
};
QUADREL_ENUM(BillingStatus, Cancel, Ok, Banned, Limit, TransactionError, VerificationError, NotInitialized,
             NetworkFailed)

/// The end of one store purchase that the server has verified. The last four are filled only by the payments of the
/// social network's canvas.
struct BillingResult
{
    BillingStatus Status = BillingStatus::Ok;
    /// The store's id of the transaction.
    std::string PaymentId;
    std::string RequestId;
    std::string ErrorCode;
    /// The payment dialog's signed proof, a credential: never logged.
    std::string SignedRequest;
    /// The payment dialog's status text.
    std::string PaymentStatus;
};

/// The game's door to the store: a purchase with its server verification, and the catalogue the store offers.
class IBillingService : public virtual Object
{
public:
    /// Calls exactly one of the two, on the main thread.
    virtual void PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                              std::function<void(BillingStatus)> onFailure) = 0;
    /// Prepares the store for the catalogue just fetched.
    virtual void Initialize() = 0;
};

} // namespace Quadrel::Core
