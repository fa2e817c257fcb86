#pragma once

#include "Packages/CorvanePayments/Model/WebStoreRecords.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Corvane::Payments::IAP {

class PurchaseRequest;

struct AdditionalPurchaseParams;

/// Decides how the simulated store answers a purchase and an unconsumed-products query.
class ISimulatorStoreController : public virtual Runtime::Object
{
public:
    virtual Runtime::Task<SimulatorPurchaseConfig> OnPurchase(std::shared_ptr<PurchaseRequest> request,
                                                              std::shared_ptr<AdditionalPurchaseParams> params) = 0;
    virtual Runtime::Task<SimulatorPurchaseConfig> OnUnconsumed(std::shared_ptr<PurchaseRequest> request) = 0;
};

} // namespace Corvane::Payments::IAP
