#pragma once

#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Packages/CorvanePayments/Records/PassthroughData.h"
#include "Runtime/OrderedMap.h"

#include <optional>
#include <string>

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

} // namespace Corvane::Payments::IAP
