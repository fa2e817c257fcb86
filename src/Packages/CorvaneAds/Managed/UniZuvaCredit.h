#pragma once

#include "Packages/CorvaneAds/Formats/Credit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

class IIncentivizedCreditQueue;

/// A rewarded impression's credit in the managed engine: the claim of the base together with the showing it came
/// from. It is validated and granted through the queue that announced it.
class UniZuvaCredit : public Credit
{
public:
    UniZuvaCredit() = default;
    UniZuvaCredit(std::string slotName, std::string rewardClaim, std::string rewardClaimSignature,
                  std::string providerPayload, std::string providerPayloadSignature);

    /// Slot name, reward claim, provider payload and both signatures are there (an empty text counts).
    bool IsValid() const;

    /// Raises the class-wide credit-available event and remembers the queue, unless nobody listens.
    void InvokeCreditAvailable(const std::shared_ptr<IIncentivizedCreditQueue>& queue);
    /// Asks the queue to validate the credit; nothing when it knows no queue.
    void Validate(SuccessHandler validationSuccess, FailureHandler validationFailure) override;
    /// Tells the queue the credit was processed; nothing when it knows no queue.
    void NotifyGranted() override;
    /// The creative's newer provider payload and its signature, which replace the answer's.
    void UpdateProviderPayload(std::string payload, std::string signature);

    std::int32_t NotificationCount = 0;
    std::int32_t LineItemId = 0;
    std::int32_t CreativeId = 0;
    bool ValidationInProgress = false;

private:
    std::weak_ptr<IIncentivizedCreditQueue> _incentivizedCreditQueue;
};

} // namespace Corvane::Ads::Managed
