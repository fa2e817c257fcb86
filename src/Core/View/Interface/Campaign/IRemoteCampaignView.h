/*
 * Adds a listener to the product and countdown setters of ICampaignView, so purchases and closing
 * reach one object.
 */
#pragma once

#include "Core/View/Interface/Campaign/ICampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IRemoteCampaignView : public virtual ICampaignView
{
public:
    virtual void SetListener(Handle<IRemoteCampaignListener> listener) = 0;
};

} // namespace Quadrel::Core
