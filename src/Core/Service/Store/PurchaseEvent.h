#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/IBillingService.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

/// The store purchase of the selected product, with its server verification.
class PurchaseEvent final : public QueueableEvent<>
{
public:
    explicit PurchaseEvent(StoreServices services);

    void Execute() override;

    /// Heard after the success.
    Event<const BillingResult&> OnSucceededWithResult;

private:
    void OnPurchased(const BillingResult& result);
    void OnPurchaseFailed(BillingStatus status);

    StoreServices _s;
    /// The product as it was selected when the purchase began: the store answers later, when the selection may
    /// have changed or been cleared.
    std::optional<ProductItem> _product;
    PurchaseCurrency _productType = PurchaseCurrency::None;
};

} // namespace Quadrel::Core
