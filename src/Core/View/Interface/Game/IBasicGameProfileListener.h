#pragma once

#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

/// What a seat view reports to its controller.
class IBasicGameProfileListener : public virtual Object
{
public:
    virtual void TimesUp() = 0;
    virtual void OnInviteButtonPressed() = 0;
    virtual void OnSitButtonPressed() = 0;
    /// The turn timer of this seat has five seconds left; once per start.
    virtual void OnLastFiveSeconds() = 0;
    virtual void OnPlayerDetailButtonPressed() = 0;
    virtual void OnGiftButtonPressed() = 0;
    /// A purchase of `amount` of `currency` (0 chips, 1 tickets) has been counted in on the seat.
    virtual void OnPurchaseAnimationCompleted(int currency, std::int64_t amount) = 0;
};

} // namespace Quadrel::Core
