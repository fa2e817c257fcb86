#pragma once

#include "Core/Model/Ads/AdPlacementModels.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

/// The offer wall's promotion: the wall it invites to and the multiplier of its rewards.
class IOfferWallPromoPopUp : public virtual IView
{
public:
    virtual void SetListener(Handle<IOfferWallPromoPopUpListener> listener) = 0;
    virtual void SetData(TapJoy::PlacementType placement, std::int32_t multiplier) = 0;
};

} // namespace Quadrel::Core
