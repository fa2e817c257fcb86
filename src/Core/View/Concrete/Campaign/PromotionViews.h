#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Campaign/IPromotionViews.h"
#include "Platform/Scene/Routine.h"

#include <QPointer>

#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The watch-and-earn popup (WatchAdPopup.qml). Fields: `contentParent`, `closeButton`, `watchButton`,
/// `headerCurvedText` (its `curveScale` is set once the popup is up), `headerArt` (the box the orbs stand in),
/// `infoText`, the orbs `lightOrb0`... up to `lightOrbCount`, and the do-not-show toggle `toggle` (a button with
/// `checked`) with its label `toggleText`.
///
/// While shown, two loops make the orbs twinkle: each takes the first orb that is not shown, puts it at a random one
/// of the language's positions, grows and turns it, and shrinks it away again; a loop that finds every orb shown
/// ends.
class WatchAdPopupView final : public AnimatedPopupMonoView, public IWatchAdPopupView
{
public:
    static constexpr float HeaderCurveScale = 20;
    static constexpr double GrowSeconds = 1.0;
    static constexpr double TurnSeconds = 1.5;
    static constexpr double ShrinkSeconds = 0.6;

    void SetListener(Handle<IWatchAdPopupListener> listener) override { _listener = std::move(listener); }
    void SetAdmobModel(const RewardedPlaceAdRules& rules) override;
    void HideDoNotShowButton() override;
    Task<> Show() override;

    void PressWatch();
    void PressClose();
    void PressToggle();
    std::string InfoText() const;
    bool IsToggleShown() const;
    /// The orbs shown now, with the lower-left corner of each.
    std::vector<std::array<float, 2>> ShownOrbs() const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    static Platform::Routine OrbLoop(WatchAdPopupView* self, double startDelay);
    static Platform::Routine FixHeader(WatchAdPopupView* self);

    Handle<IWatchAdPopupListener> _listener;
    Engine::UiButton* _watch = nullptr;
    std::vector<QPointer<QQuickItem>> _orbs;
    bool _toggleOn = false;
};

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
