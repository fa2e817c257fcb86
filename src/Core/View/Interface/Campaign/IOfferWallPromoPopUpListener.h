/*
 * Separates the two answers to the offer wall's promotion: following it or closing it.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IOfferWallPromoPopUpListener : public virtual Object
{
public:
    virtual void OnPromoButtonClicked() = 0;
    virtual void OnCloseButtonClicked() = 0;
};

} // namespace Quadrel::Core
