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
    static constexpr TimeSpan OrbGrow = TimeSpan::FromSeconds(1.0);
    static constexpr TimeSpan OrbTurn = TimeSpan::FromSeconds(1.5);
    static constexpr TimeSpan OrbShrink = TimeSpan::FromSeconds(0.6);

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
    static Platform::Routine OrbLoop(WatchAdPopupView* self, TimeSpan latestStart);
    static Platform::Routine FixHeader(WatchAdPopupView* self);

    Handle<IWatchAdPopupListener> _listener;
    Engine::UiButton* _watch = nullptr;
    std::vector<QPointer<QQuickItem>> _orbs;
    bool _toggleOn = false;
};

} // namespace Quadrel::Core
