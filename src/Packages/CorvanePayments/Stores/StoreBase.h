#pragma once

#include "Packages/CorvaneCore/Plugins/PluginCallbackResult.h"
#include "Packages/CorvanePayments/Model/PurchaseResults.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

class TransactionFactoryBase;

/// What every store adapter offers the purchaser: connection, product data, purchases and their finish, and the
/// handlers of its plug-in's replies.
class StoreBase : public IDisposable
{
public:
    using Reply = Core::PluginCallbackResult;

    virtual std::shared_ptr<TransactionFactoryBase> TransactionFactory() const = 0;
    virtual Runtime::Task<Core::Result<>> Initialize() = 0;
    virtual bool PostInitialize() = 0;
    virtual Runtime::Task<FetchProductsResult> FetchProducts() = 0;
    virtual Runtime::Task<FetchStoreProductsResult>
    FetchStoreProducts(std::vector<std::optional<std::string>> productIds) = 0;
    virtual Runtime::Task<InAppPurchaseServiceResult> InitializePurchase(std::shared_ptr<PurchaseRequest> request) = 0;
    virtual Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request,
                                                   std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams) = 0;
    virtual Runtime::Task<Core::Result<>> FinishPurchase(TransactionPtr transaction) = 0;
    virtual void SubscriptionManualReclaim() = 0;
    virtual void RestorePurchases() = 0;
    virtual void ClearPaymentQueue() = 0;
    virtual Runtime::Task<GetUnconsumedProductsResult> GetUnconsumedProducts() = 0;
    virtual bool CanAccessInflightPurchases() const = 0;
    virtual bool IsPurchaseInflight(const std::string& productId) = 0;
    virtual void PruneNonInflightPassthroughData() = 0;
    virtual Runtime::Task<VStoreDataResult> GetVStoreData() = 0;
    virtual Runtime::Task<bool> UpdateLocale(std::string locale) = 0;
    virtual void OnResume() = 0;

    virtual void OnInitializationCallback(const Reply& reply) = 0;
    virtual void OnGetProductsCallback(const Reply& reply) = 0;
    virtual void OnPurchaseCallback(const Reply& reply) = 0;
    virtual void OnRestorePurchaseCallback(const Reply& reply) = 0;
    virtual void OnFinishPurchaseCallback(const Reply& reply) = 0;
    virtual void OnNativeLogCallback(const Reply& reply) = 0;
    virtual void OnGetUserDataCallback(const Reply& reply) = 0;
    virtual void OnGetUnconsumedProductsCallback(const Reply& reply) = 0;

    Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request)
    {
        return Purchase(std::move(request), nullptr);
    }
};

} // namespace Corvane::Payments::IAP
