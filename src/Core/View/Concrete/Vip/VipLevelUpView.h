#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vip/IVipLevelUpListener.h"
#include "Core/View/Interface/Vip/IVipLevelUpView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QPointF>

#include <array>

namespace Quadrel::Core {

/// The four points that a badge flies through from `from` to its `home`: out past its start and past its home by
/// a fifth and two fifths of the way across, `dip` lower, then home.
std::array<QPointF, 4> VipBadgeFlightPath(QPointF from, QPointF home, double dip);
/// The point at `t` (0 to 1) of the Catmull-Rom curve through the four points, each segment an equal share of t.
QPointF CatmullRomPoint(const std::array<QPointF, 4>& points, double t);

/// The VIP level-up popup (VipLevelUpView.qml). Fields: `canvasGroup` (the content that fades), `gradeImageParent`
/// (the badge's place), `titleText`, `gradeNameText`, `closeButton`, `advantage0`...`advantage5` with their
/// captions, and `badge` (its `grade`, `glow` and `turn`).
///
/// The top bar's badge leaves the bar while the popup stands: the popup shows it large, turning in its glow, and on
/// closing flies it along a curve back to its place in the bar, where the bar's own badge shows again.
class VipLevelUpView final : public MonoView, public IVipLevelUpView
{
public:
    static constexpr TimeSpan Flight = TimeSpan::FromSeconds(1.0);
    static constexpr TimeSpan Glow = TimeSpan::FromSeconds(0.2);
    static constexpr TimeSpan TurnBack = TimeSpan::FromSeconds(0.2);
    /// A whole turn of the badge.
    static constexpr TimeSpan Turn = TimeSpan::FromSeconds(4.0);
    /// The badge art's own height, against which its places are measured.
    static constexpr double BadgeUnits = 150.0;
    /// How far below its start the flight swings.
    static constexpr double FlightDip = 100.0;

    void SetListener(Handle<IVipLevelUpListener> listener) override { _listener = std::move(listener); }
    void SetView(const VipLevel& vipLevel, const UserVipInfo& userVipInfo) override;
    void SetVip3dIcon(const std::shared_ptr<IVip3dObject>& vip3dObject) override;

    /// A popup that goes without its closing flight gives the bar its badge back.
    void Dispose() override;

    bool IsBadgeTurning() const { return _turnTween && _turnTween->IsActive(); }
    bool IsFlying() const { return _flightTween && _flightTween->IsActive(); }

protected:
    void Awake() override;

private:
    void OnCloseButtonClicked();
    void SetIsCentered(bool centered);
    Task<> MoveToOrigin(TimeSpan duration);
    QQuickItem* Badge() const { return OptionalField("badge"); }
    void PlaceBadge(QPointF centre, double scale) const;
    QPointF BadgeCentre() const;

    Handle<IVipLevelUpListener> _listener;
    std::shared_ptr<IVip3dObject> _vip3dObject;
    Platform::TweenHandle _glowTween, _turnTween, _flightTween, _scaleTween;
    bool _closing = false;
};

} // namespace Quadrel::Core
