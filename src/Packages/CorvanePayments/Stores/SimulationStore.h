#pragma once

#include "Packages/CorvanePayments/Stores/SimulationTransactionFactory.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"
#include "Packages/CorvanePayments/Transactions/TransactionFactoryBase.h"

namespace Corvane::Payments::IAP {

/// A store without a store: the settings' simulator controller decides each purchase, and product data comes from
/// the purchase server. It talks to no plug-in.
class SimulationStore final : public StoreCommon
{
public:
    static const StoreProductKeySchema SimulationStoreProductKeySchema;

    explicit SimulationStore(StoreContext context, std::shared_ptr<SimulationTransactionFactory> factory = nullptr);

    std::shared_ptr<TransactionFactoryBase> TransactionFactory() const override { return _transactionFactory; }
    Runtime::Task<Core::Result<>> Initialize() override;
    bool PostInitialize() override;
    void Dispose() override {}
    void OnResume() override {}
    Runtime::Task<FetchStoreProductsResult>
    FetchStoreProducts(std::vector<std::optional<std::string>> productIds) override;
    Runtime::Task<Core::Result<>> Purchase(std::shared_ptr<PurchaseRequest> request,
                                           std::shared_ptr<AdditionalPurchaseParams> prePurchaseParams) override;
    Runtime::Task<Core::Result<>> FinishPurchase(TransactionPtr transaction) override;
    Runtime::Task<VStoreDataResult> GetVStoreData() override;

    void OnInitializationCallback(const Reply&) override {}
    void OnGetProductsCallback(const Reply&) override {}
    void OnPurchaseCallback(const Reply&) override {}
    void OnRestorePurchaseCallback(const Reply&) override {}
    void OnFinishPurchaseCallback(const Reply&) override {}

    std::string StorePrefix() const override { return "simulation_"; }

private:
    Runtime::Task<Core::Result<>> CompleteUnconsumedPurchase(std::shared_ptr<PurchaseRequest> request);
    Core::Result<> DoTransaction(const Runtime::Task<SimulatorPurchaseConfig>& decision,
                                 const std::shared_ptr<PurchaseRequest>& request);

    std::shared_ptr<SimulationTransactionFactory> _transactionFactory;
};

} // namespace Corvane::Payments::IAP
