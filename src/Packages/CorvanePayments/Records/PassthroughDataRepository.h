#pragma once

#include "Packages/CorvanePayments/Records/IOService.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Runtime/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

/// Records by purchase request id, and the transaction id bound to each request.
struct PassthroughDataLoadResult
{
    Runtime::OrderedMap<std::string, PassthroughData> PassthroughDataSet;
    Runtime::OrderedMap<std::string, std::optional<std::string>> AssociatedSet;
};

/// The records of an older version of the library: a list with an optional "transaction_id" each.
class IPurchaseRequestLegacySerializer : public virtual Runtime::Object
{
public:
    virtual std::optional<PassthroughDataLoadResult> Load() = 0;
    virtual bool Exists() = 0;
    virtual void Delete() = 0;
};

class PurchaseRequestLegacySerializer final : public IPurchaseRequestLegacySerializer
{
public:
    PurchaseRequestLegacySerializer(std::shared_ptr<IOServiceBase> storage, std::string key) :
        _storage(std::move(storage)), _key(std::move(key))
    {}

    std::optional<PassthroughDataLoadResult> Load() override;
    bool Exists() override { return _storage->Exists(_key, ""); }
    void Delete() override { _storage->Delete(_key, ""); }

private:
    std::shared_ptr<IOServiceBase> _storage;
    std::string _key;
};

/// A test over a record and the transaction id bound to it.
using PassthroughDataMatcher = std::function<bool(const PassthroughData&, const std::optional<std::string>&)>;

/// The records of purchases in flight and their bindings to store transactions.
class IPassthroughDataRepository : public virtual Runtime::Object
{
public:
    virtual bool Add(const PassthroughData& data) = 0;
    virtual bool Remove(const std::string& purchaseRequestId) = 0;
    virtual bool Remove(const std::vector<PassthroughData>& records,
                        const std::function<void(const PassthroughData&)>& onRemove) = 0;
    virtual bool Associate(const std::string& purchaseRequestId, const std::string& transactionId) = 0;
    virtual std::optional<PassthroughData> FindByPurchaseRequestId(const std::string& purchaseRequestId) const = 0;
    virtual std::optional<PassthroughData> FindByTransactionId(const std::string& transactionId) const = 0;
    virtual std::optional<PassthroughData> Select(const PassthroughDataMatcher& matcher) const = 0;
    virtual std::vector<PassthroughData> SelectMany(const PassthroughDataMatcher& matcher) const = 0;
};

/// Keeps the records in one JSON document under a storage key, rewritten after every change, so that a purchase
/// cut off by the end of the app is still matched to its request after a restart. Merges the legacy records once.
class PassthroughDataRepository final : public IPassthroughDataRepository
{
public:
    PassthroughDataRepository(std::shared_ptr<IOServiceBase> storage, std::string storageKey,
                              std::shared_ptr<IPurchaseRequestLegacySerializer> legacySerializer = nullptr);

    bool Add(const PassthroughData& data) override;
    bool Remove(const std::string& purchaseRequestId) override;
    bool Remove(const std::vector<PassthroughData>& records,
                const std::function<void(const PassthroughData&)>& onRemove) override;
    bool Associate(const std::string& purchaseRequestId, const std::string& transactionId) override;
    std::optional<PassthroughData> FindByPurchaseRequestId(const std::string& purchaseRequestId) const override;
    std::optional<PassthroughData> FindByTransactionId(const std::string& transactionId) const override;
    std::optional<PassthroughData> Select(const PassthroughDataMatcher& matcher) const override;
    std::vector<PassthroughData> SelectMany(const PassthroughDataMatcher& matcher) const override;

    /// 1 when `a` is more complete than `b`, -1 when less, 0 when alike.
    static int Compare(const std::optional<PassthroughData>& a, const std::optional<PassthroughData>& b);

private:
    static constexpr std::string_view Extension = "json";

    std::optional<PassthroughDataLoadResult> LoadDocument() const;
    /// True when the merged records were saved.
    bool Merge(const PassthroughDataLoadResult& legacy);
    void AssociateWithoutSaving(const std::string& purchaseRequestId, const std::string& transactionId);
    bool Save();

    std::shared_ptr<IOServiceBase> _storage;
    std::string _storageKey;
    Runtime::OrderedMap<std::string, PassthroughData> _records;
    Runtime::OrderedMap<std::string, std::optional<std::string>> _associations;
};

} // namespace Corvane::Payments::IAP
