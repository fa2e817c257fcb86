#include "Core/Service/Store/PurchaseFlowEvent.h"

#include "Core/Logging/Logger.h"

#include "Core/Service/Store/FetchProductsEvent.h"
#include "Core/Service/Store/FraudCheckEvent.h"
#include "Core/Service/Store/IBillingService.h"
#include "Core/Service/Store/PaymentInfoEvent.h"
#include "Core/Service/Store/PurchaseEvent.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Utils/Events/AsyncMethodCallEvent.h"
#include "Core/Utils/Events/ChainEvent.h"

#include <cctype>
#include <string>

namespace Quadrel::Core {

namespace {

/// A step after the purchase: it always succeeds, and a failure of the refresh it runs is only logged, since the
/// purchase it follows has been charged and verified.
class AfterPurchaseStep final : public QueueableEvent<>
{
public:
    explicit AfterPurchaseStep(QueueableEventPtr step) : _step(std::move(step)) {}

    void Execute() override
    {
        if (!_step) {
            OnEventSucceeded();
            return;
        }
        // Held by whoever runs this step; the listeners go with it.
        _step->OnFailed.AddForEventLifetime(this, [](const ErrorPtr& error) {
            Logger::Warn("[PurchaseFlowEvent]::AfterPurchase a refresh failed; the purchase stands: {0}",
                         error ? error->ToString() : std::string());
        });
        _step->OnCompleted.AddForEventLifetime(this, [this] { OnEventSucceeded(); });
        _step->Execute();
    }

private:
    QueueableEventPtr _step;
};

} // namespace

PurchaseFlowEvent::PurchaseFlowEvent(StoreServices services, PurchaseLocation location) : _s(std::move(services))
{
    // Heard before any caller's listener, so that the flow's result is out when they hear of the success.
    OnSucceeded.AddForEventLifetime(this, [this] { OnFlowSucceeded(); });
    // The payment summary changes with every purchase; asked for once the success has been heard.
    OnCompleted.AddForEventLifetime(this, [this] {
        if (std::exchange(_refreshPaymentInfo, false))
            New<PaymentInfoEvent>(_s, nullptr)->Execute();
    });
    auto purchase = New<PurchaseEvent>(_s);
    purchase->OnSucceededWithResult.AddForEventLifetime(
        this, [this](const BillingResult& result) { _billingResult = result; });
    Enqueue(New<FraudCheckEvent>(_s, location));
    Enqueue(purchase);
    Enqueue(New<AfterPurchaseStep>(New<FetchProductsEvent>(_s)));
    Enqueue(New<AfterPurchaseStep>(_s.MakeAdStatusEvent ? _s.MakeAdStatusEvent() : nullptr));
    Enqueue(New<AfterPurchaseStep>(New<AsyncMethodCallEvent<>>(_s.InitializeRewardCenter)));
}

void PurchaseFlowEvent::OnFlowSucceeded()
{
    OnPurchaseFlowSucceeded.RaiseToAll(
        PurchaseFlowResult{.LastPurchaseTransactionId = _billingResult ? _billingResult->PaymentId : ""});
    _refreshPaymentInfo = true;
}

} // namespace Quadrel::Core
