#pragma once

#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Packages/CorvanePayments/Stores/IAppleStoreAdapter.h"
#include "Packages/CorvanePayments/Stores/StoreCommon.h"

namespace Corvane::Core {

class ThreadDispatcherBase;

} // namespace Corvane::Core

namespace Corvane::Payments::IAP {

/// The native side as it is here, off Apple systems: every call does nothing and every query answers none.
class AppleStoreAdapter final : public IAppleStoreAdapter
{
public:
    static std::shared_ptr<AppleStoreAdapter> CreateInstance(std::shared_ptr<Core::ThreadDispatcherBase> dispatcher);
    static std::shared_ptr<AppleStoreAdapter> Instance();

    void Initialize(const std::string&, const std::string&) override {}
    void PostInitialize() override {}
    void GetProducts(const std::string&) override {}
    void Purchase(const std::string&, const std::string&) override {}
    void RefreshReceipt(bool) override {}
    void FinishPurchase(const std::string&) override {}
    std::optional<std::string> GetInflightPurchases() override { return std::nullopt; }
    void UnregisterCallbacks() override {}
    std::optional<std::string> GetCountryOfPurchase() override { return std::nullopt; }
    void ClearPaymentQueue() override {}
};

} // namespace Corvane::Payments::IAP
