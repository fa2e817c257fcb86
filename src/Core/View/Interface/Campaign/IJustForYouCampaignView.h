/*
 * Shows a free prize and reports its claim; it derives from IView directly, not from
 * ICampaignView, so it takes neither products nor a remaining time.
 */
#pragma once

#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// A free chip prize to claim.
class IJustForYouCampaignView : public virtual IView
{
public:
    virtual void SetPrizeAmount(std::int64_t campaignPrize) = 0;
    virtual void SetListener(Handle<IJustForYouCampaignListener> listener) = 0;
};

} // namespace Quadrel::Core
