#pragma once

#include "Packages/CorvanePayments/Records/IOServiceBase.h"
#include "Packages/CorvanePayments/Records/IPurchaseRequestLegacySerializer.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Payments::IAP {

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

} // namespace Corvane::Payments::IAP
