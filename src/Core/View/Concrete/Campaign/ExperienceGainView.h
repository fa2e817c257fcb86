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

#include <QPointF>
#include <QPointer>

#include <vector>

namespace Quadrel::Core {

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
