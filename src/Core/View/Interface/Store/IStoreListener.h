/*
 * Carries the player's actions in the store out of IStoreView, which takes the implementation
 * through SetListener; the arguments name the section, product or offer wall concerned.
 */
#pragma once

#include "Core/Model/Store/StoreData.h"
#include "Core/Service/TapJoy/ITapJoyService.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

/// What the store's views report to the store screen.
class IStoreListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
    virtual void OnVipButtonPressed() = 0;
    virtual void OnPartnerCodeSubmitted(EStoreSection section, const std::string& partnerCode) = 0;
    virtual void OnBuyItemButtonClicked(const ProductItem& item) = 0;
    virtual void OnTapJoyButtonClicked(TapJoy::PlacementType placementType) = 0;
    // Follows IStoreView::SetSection too, so the call alone does not prove a tap.
    virtual void OnStoreTabChanged(EStoreSection section) = 0;
    virtual void OnCanceledPurchasePopupClosed() = 0;
};

} // namespace Quadrel::Core
