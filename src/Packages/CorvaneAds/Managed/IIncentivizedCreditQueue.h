/*
 * Carries a reward from the moment it is earned, through an optional validation, to the
 * acknowledgement that ends it.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"

#include <memory>

namespace Corvane::Ads::Managed {

class IIncentivizedCreditQueue
{
public:
    virtual ~IIncentivizedCreditQueue() = default;
    virtual void AddCredit(const std::shared_ptr<UniZuvaCredit>& credit) = 0;
    virtual void ProcessedCredit(const std::shared_ptr<UniZuvaCredit>& credit) = 0;
    // Validation leaves the credit pending; ProcessedCredit is still needed to finish it.
    virtual void ValidateCredit(const std::shared_ptr<UniZuvaCredit>& credit, Credit::SuccessHandler validationSuccess,
                                Credit::FailureHandler validationFailure) = 0;
};

} // namespace Corvane::Ads::Managed
