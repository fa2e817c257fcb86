#pragma once

#include "Core/Service/Store/IBillingService.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/ChainEvent.h"
#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

/// One purchase from the check to the refreshed catalogue, ads and reward center. Once the store has charged and
/// the server has verified, the purchase stands: a refresh that fails is logged and the flow still succeeds.
class PurchaseFlowEvent final : public ChainEvent
{
public:
    struct PurchaseFlowResult
    {
        std::string LastPurchaseTransactionId;
    };

    PurchaseFlowEvent(StoreServices services, PurchaseLocation location);

    Event<const PurchaseFlowResult&> OnPurchaseFlowSucceeded;

private:
    void OnFlowSucceeded();

    StoreServices _s;
    std::optional<BillingResult> _billingResult;
    bool _refreshPaymentInfo = false;
};

} // namespace Quadrel::Core
