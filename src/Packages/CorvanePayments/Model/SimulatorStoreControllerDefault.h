/*
 * Declares the stock simulator controller, which keeps no state of its own and implements the
 * purchase and unconsumed callbacks.
 */
#pragma once

#include "Packages/CorvanePayments/Model/ISimulatorStoreController.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Runtime/Task.h"

namespace Corvane::Payments::IAP {

// Forward declarations are enough here, because the method signatures use these types through
// shared_ptr alone.
class PurchaseRequest;

struct AdditionalPurchaseParams;

/// Every purchase succeeds at once; unconsumed queries answer `Unknown`.
class SimulatorStoreControllerDefault final : public ISimulatorStoreController
{
public:
    Runtime::Task<SimulatorPurchaseConfig> OnPurchase(std::shared_ptr<PurchaseRequest> request,
                                                      std::shared_ptr<AdditionalPurchaseParams> params) override;
    Runtime::Task<SimulatorPurchaseConfig> OnUnconsumed(std::shared_ptr<PurchaseRequest> request) override;
};

} // namespace Corvane::Payments::IAP
