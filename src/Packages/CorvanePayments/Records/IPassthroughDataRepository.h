#pragma once

#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Runtime/Object.h"
#include "Runtime/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Payments::IAP {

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

} // namespace Corvane::Payments::IAP
