#pragma once

#include "Packages/CorvaneCore/Tasks/RetryHelper.h"
#include "Packages/CorvanePayments/Model/InAppPurchaseSettings.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Packages/CorvanePayments/Server/PurchaseServiceResults.h"
#include "Packages/CorvanePayments/Transactions/TransactionData.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

class InAppPurchaserBase;
class InAppPurchaseServiceBase;
class IPurchaseTracker;

/// Turns every answer of a store into a transaction, has each paid or pending one validated by the purchase server
/// under retry, and reports the outcome to the purchaser, from where completed purchases go on to completion.
class TransactionFactoryBase : public IDisposable
{
public:
    using TaskDelayer = Core::RetryHelper<Core::Result<>>::TaskDelayer;

    TransactionFactoryBase(std::weak_ptr<InAppPurchaserBase> purchaser,
                           std::shared_ptr<InAppPurchaseServiceBase> service, std::shared_ptr<IPurchaseTracker> tracker,
                           std::shared_ptr<const InAppPurchaseSettings> settings, TaskDelayer taskDelayer = nullptr);

    virtual TransactionPtr CreateCancelled(std::string productId);
    virtual TransactionPtr CreateUnknown(std::string productId);
    virtual TransactionPtr CreateFailed(std::string productId, TransactionErrorType error, std::string errorMessage,
                                        std::shared_ptr<PurchaseData> purchase = nullptr);
    virtual TransactionPtr CreateComplete(std::string productId, std::string transactionId, std::string receiptData,
                                          std::string date);
    virtual TransactionPtr CreatePending(std::string productId, std::string transactionId, std::string receiptData,
                                         std::string date);
    virtual TransactionPtr CreatePendingApproval(std::string productId, std::string transactionId,
                                                 std::string receiptData, std::string date);
    virtual TransactionPtr CreateWarning(std::string productId, std::string transactionId, std::string receiptData,
                                         std::string date);
    virtual TransactionPtr CreateWarning(std::string productId, std::shared_ptr<PurchaseData> purchase);

    /// Validates a completed or pending purchase with the server under the transaction retry policy and reports
    /// the outcome; any other transaction is reported at once.
    virtual void Save(TransactionPtr transaction, std::optional<PassthroughData> record, std::string warningMessage);

    /// Saves still validating.
    int GetSaveRetryingCount() const { return static_cast<int>(_saveRetriers.size()); }

    /// Stops every save's retries: what runs still ends, and a save whose last attempt failed reports -6000.
    void Dispose() override;

    /// The unstored record of a request; none without one.
    static std::optional<PassthroughData> CreatePassthroughData(const std::shared_ptr<PurchaseRequest>& request);

protected:
    std::shared_ptr<InAppPurchaserBase> Purchaser() const { return _purchaser.lock(); }

private:
    using Retrier = Core::RetryHelper<Core::Result<>>;

    Runtime::Task<Core::Result<>> Validate(TransactionPtr transaction, std::optional<PassthroughData> record,
                                           std::string warningMessage);
    Core::Result<> HandleValidation(const Runtime::Task<CreateTransactionResult>& answer,
                                    const TransactionPtr& transaction, const std::optional<PassthroughData>& record,
                                    const std::string& requestId);
    void Report(const TransactionPtr& transaction, const std::optional<PassthroughData>& record,
                const std::string& warningMessage);
    void SendSaveEvent(const std::string& phylum, const TransactionPtr& transaction, std::optional<std::int64_t> value,
                       std::optional<std::string> family, std::optional<std::string> requestId);

    std::weak_ptr<InAppPurchaserBase> _purchaser;
    std::shared_ptr<InAppPurchaseServiceBase> _service;
    std::shared_ptr<IPurchaseTracker> _tracker;
    std::shared_ptr<const InAppPurchaseSettings> _settings;
    TaskDelayer _taskDelayer;
    std::vector<std::shared_ptr<Retrier>> _saveRetriers;
};

} // namespace Corvane::Payments::IAP
