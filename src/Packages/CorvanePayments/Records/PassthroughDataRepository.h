#pragma once

#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Packages/CorvanePayments/Records/IPassthroughDataRepository.h"
#include "Packages/CorvanePayments/Records/IPurchaseRequestLegacySerializer.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Runtime/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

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
