#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/Campaign/IBaseCampaignListener.h"

namespace Quadrel::Core {

/// What the popups that sell chips report: a product bought, or the popup closed.
class IRemoteCampaignListener : public virtual IBaseCampaignListener
{
public:
    virtual void OnPurchaseButtonPressed(const ProductItem& product) = 0;
};

} // namespace Quadrel::Core
