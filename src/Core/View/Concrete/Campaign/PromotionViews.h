#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Campaign/IExperienceGainListener.h"
#include "Core/View/Interface/Campaign/IExperienceGainView.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"
#include "Platform/Scene/Routine.h"

#include <QPointer>

#include <QPointF>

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

/// The level-up star (ExperienceGain.qml). Fields: `bigStar` and `points`, whose children are the way points of its
/// path, in order.
///
/// Shown, the star stands a moment, then flies through the way points on a smooth curve; a moment after it has
/// landed the view tells its listener, on the next frame, that the animation is over.
class ExperienceGainView final : public MonoView, public IExperienceGainView
{
public:
    /// From the show to the start of the flight, and from the landing to the end.
    static constexpr TimeSpan Hold = TimeSpan::FromSeconds(0.45);
    static constexpr TimeSpan Flight = TimeSpan::FromSeconds(0.85);
    static constexpr int SamplesPerSegment = 10;

    void SetListener(Handle<IExperienceGainListener> listener) override { _experienceGainListener = listener; }
    Task<> Show() override;

    /// Starts the flight: the last way point moves under the view itself, and the star flies from where it stands
    /// through every way point, in its own parent's coordinates.
    void AnimateBigStar();
    /// Marks the view for closing: the listener hears of it on the next frame.
    void AnimationEnded();
    bool IsFlying() const { return _tween && _tween->IsActive(); }
    /// The star's centre in its parent's coordinates.
    QPointF StarCentre() const;
    /// The way points' centres in the star's parent's coordinates.
    std::vector<QPointF> WayPoints() const;

    /// The curve through `points` (Catmull-Rom, its ends doubled) as a line of `samplesPerSegment` pieces a segment.
    static std::vector<QPointF> CurveThrough(const std::vector<QPointF>& points, int samplesPerSegment);
    /// The point `fraction` of the way along the line, by length.
    static QPointF Along(const std::vector<QPointF>& line, double fraction);

    std::optional<double> UpdateDueIn() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void MoveStarTo(QPointF centre);

    Handle<IExperienceGainListener> _experienceGainListener;
    bool _closeController = false;
    Platform::TweenHandle _tween;
    Platform::TweenHandle _timeline;
    QPointer<QQuickItem> _movedWayPoint;
};

} // namespace Quadrel::Core
