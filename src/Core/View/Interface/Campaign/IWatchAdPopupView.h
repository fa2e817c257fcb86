#pragma once

#include "Core/Model/Ads/AdPlacementModels.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The "watch and earn" popup: the reward of one rewarded ad, the watch button and a toggle that keeps the popup
/// away for the rest of the day.
class IWatchAdPopupView : public virtual IView
{
public:
    virtual void SetListener(Handle<IWatchAdPopupListener> listener) = 0;
    virtual void SetAdmobModel(const RewardedPlaceAdRules& rules) = 0;
    virtual void HideDoNotShowButton() = 0;
};

} // namespace Quadrel::Core
