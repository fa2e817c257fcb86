/*
 * Answers simulator requests with fixed results in tasks that are already complete, so a caller
 * does not wait on a user or a store.
 */
#include "Packages/CorvanePayments/Model/SimulatorStoreControllerDefault.h"

#include "Packages/CorvaneCore/Util/Option.h"
#include "Packages/CorvanePayments/Model/WebStoreRecords.h"

namespace Corvane::Payments::IAP {

// The request and parameters are unnamed because the answer does not depend on them.
Runtime::Task<SimulatorPurchaseConfig>
SimulatorStoreControllerDefault::OnPurchase(std::shared_ptr<PurchaseRequest>, std::shared_ptr<AdditionalPurchaseParams>)
{
    return Runtime::Task<SimulatorPurchaseConfig>::FromResult({SimulatorPurchaseStatus::Success, false, std::nullopt});
}

Runtime::Task<SimulatorPurchaseConfig> SimulatorStoreControllerDefault::OnUnconsumed(std::shared_ptr<PurchaseRequest>)
{
    return Runtime::Task<SimulatorPurchaseConfig>::FromResult({SimulatorPurchaseStatus::Unknown, false, std::nullopt});
}

} // namespace Corvane::Payments::IAP
