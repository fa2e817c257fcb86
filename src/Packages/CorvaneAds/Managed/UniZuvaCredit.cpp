/*
 * Carries a reward claim from the queue that announces it to the listener that validates and
 * grants it. Announcing stores the queue and raises the event; validating and granting later hand
 * this same credit back to that queue. The queue is held weakly, so once it is destroyed both
 * calls do nothing, and the handlers given to Validate are dropped uncalled.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"

#include "Packages/CorvaneAds/Managed/IIncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"

namespace Corvane::Ads::Managed {

UniZuvaCredit::UniZuvaCredit(std::string slotName, std::string rewardClaim, std::string rewardClaimSignature,
                             std::string providerPayload, std::string providerPayloadSignature)
{
    // These fields belong to the base class, which a derived initialiser list cannot name, so they
    // are assigned in the body.
    SlotName = std::move(slotName);
    RewardClaim = std::move(rewardClaim);
    RewardClaimSignature = std::move(rewardClaimSignature);
    ProviderPayload = std::move(providerPayload);
    ProviderPayloadSignature = std::move(providerPayloadSignature);
}

bool UniZuvaCredit::IsValid() const
{
    return SlotName && RewardClaim && RewardClaimSignature && ProviderPayload && ProviderPayloadSignature;
}

void UniZuvaCredit::InvokeCreditAvailable(const std::shared_ptr<IIncentivizedCreditQueue>& queue)
{
    if (!IsCreditAvailableSet()) {
        AdLogger::Info("ZUVA: method=InvokeCreditAvailable, msg=msgType=CreditAvailable impressionId=" +
                       ImpressionId.value_or("") + " Credit.CreditAvailable is null");
        return;
    }
    // Stored before the event is raised, so that a listener which validates or grants from inside
    // its handler already finds the queue.
    _incentivizedCreditQueue = queue;
    Credit::InvokeCreditAvailable(std::dynamic_pointer_cast<Credit>(shared_from_this()));
}

void UniZuvaCredit::Validate(SuccessHandler validationSuccess, FailureHandler validationFailure)
{
    if (const auto queue = _incentivizedCreditQueue.lock())
        queue->ValidateCredit(std::dynamic_pointer_cast<UniZuvaCredit>(shared_from_this()),
                              std::move(validationSuccess), std::move(validationFailure));
}

void UniZuvaCredit::NotifyGranted()
{
    if (const auto queue = _incentivizedCreditQueue.lock())
        queue->ProcessedCredit(std::dynamic_pointer_cast<UniZuvaCredit>(shared_from_this()));
}

void UniZuvaCredit::UpdateProviderPayload(std::string payload, std::string signature)
{
    ProviderPayload = std::move(payload);
    ProviderPayloadSignature = std::move(signature);
}

} // namespace Corvane::Ads::Managed
