/*
 * Reports a purchase or a close without arguments, so the listener must know the product itself.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IDailyBonusOfferListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPurchaseButtonPressed() = 0;
};

} // namespace Quadrel::Core
