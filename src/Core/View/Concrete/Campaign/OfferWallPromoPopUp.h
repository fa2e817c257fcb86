#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Campaign/IExperienceGainListener.h"
#include "Core/View/Interface/Campaign/IExperienceGainView.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"
#include "Platform/Scene/Routine.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The offer wall's promotion (OfferWallPromo.qml). Fields: `contentParent`, `closeButton`, `promoButton` with its
/// text `promoButtonText`, the icons `ticketIcon` and `chipsIcon` (the shown one is the wall's), and the titles
/// `titleChip` and `titleTicket`.
class OfferWallPromoPopUp final : public AnimatedPopupMonoView, public IOfferWallPromoPopUp
{
public:
    void SetListener(Handle<IOfferWallPromoPopUpListener> listener) override { _listener = std::move(listener); }
    void SetData(TapJoy::PlacementType placement, std::int32_t multiplier) override;

    void PressPromo();
    void PressClose();
    std::string ButtonText() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    Handle<IOfferWallPromoPopUpListener> _listener;
    Engine::UiButton* _promo = nullptr;
};

} // namespace Quadrel::Core
