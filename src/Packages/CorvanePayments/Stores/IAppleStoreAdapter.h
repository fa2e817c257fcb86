#pragma once

#include "Packages/CorvanePayments/Stores/StoreCommon.h"
#include "Runtime/Object.h"

namespace Corvane::Payments::IAP {

/// The native store side of Apple systems; its replies come through the plug-in callback bridge.
class IAppleStoreAdapter : public virtual Runtime::Object
{
public:
    virtual void Initialize(const std::string& callbackObjectName, const std::string& callbacks) = 0;
    virtual void PostInitialize() = 0;
    /// Comma-separated product ids.
    virtual void GetProducts(const std::string& productIds) = 0;
    virtual void Purchase(const std::string& productId, const std::string& requestId) = 0;
    virtual void RefreshReceipt(bool isUserInitiated) = 0;
    virtual void FinishPurchase(const std::string& transactionIdentifier) = 0;
    /// {"status", "product_identifiers"}, or none.
    virtual std::optional<std::string> GetInflightPurchases() = 0;
    virtual void UnregisterCallbacks() = 0;
    virtual std::optional<std::string> GetCountryOfPurchase() = 0;
    virtual void ClearPaymentQueue() = 0;
};

} // namespace Corvane::Payments::IAP
