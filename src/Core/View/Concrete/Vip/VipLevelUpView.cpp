/*
 * Shows the level-up popup and lends it the top bar's badge. SetVip3dIcon hides the bar's badge
 * and shows the popup's own in its place, turning and glowing. Closing runs MoveToOrigin, which
 * flies that badge back along a Catmull-Rom curve; only when its task ends is the bar's badge
 * shown again and the listener told. _vip3dObject is set exactly while the bar's badge is owed
 * back, and both the end of closing and Dispose take it out with an exchange, so it is given back
 * once.
 */
#include "Core/View/Concrete/Vip/VipLevelUpView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Hud/HudVipBadge.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Strings.h"

#include <QQuickItem>

#include <cmath>
#include <utility>

namespace Quadrel::Core {

// From (500, 300) to a home at (100, 50) with a dip of 100, m is 80 and the points are (500, 300),
// (420, 400), (260, 400) and (100, 50).
std::array<QPointF, 4> VipBadgeFlightPath(QPointF from, QPointF home, double dip)
{
    const double m = std::abs(home.x() - from.x()) / 5;
    return {from, QPointF(from.x() - m, from.y() + dip), QPointF(home.x() + 2 * m, from.y() + dip), home};
}

QPointF CatmullRomPoint(const std::array<QPointF, 4>& points, double t)
{
    // The range is enforced here because a t outside 0 to 1 would give an index outside the array
    // of points.
    t = std::clamp(t, 0.0, 1.0);
    const auto segment = [](QPointF p0, QPointF p1, QPointF p2, QPointF p3, double u) {
        const double u2 = u * u;
        const double u3 = u2 * u;
        return 0.5 *
               ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 + (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
    };
    // The ends are extended by their own direction, so that the curve starts and lands on the first and last points.
    const QPointF before = 2 * points[0] - points[1];
    const QPointF after = 2 * points[3] - points[2];
    const std::array<QPointF, 6> all{before, points[0], points[1], points[2], points[3], after};
    const double scaled = t * 3;
    // t = 0.5 scales to 1.5, which is segment 1 at its half. t = 1 scales to 3, and the limit of 2
    // makes it the end of the last segment instead of a fourth one that does not exist.
    const int index = std::min(2, static_cast<int>(scaled));
    return segment(all[index], all[index + 1], all[index + 2], all[index + 3], scaled - index);
}

void VipLevelUpView::Awake()
{
    MonoView::Awake();
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        OnCloseButtonClicked();
    }));
}

void VipLevelUpView::Dispose()
{
    // After a finished closing flight the pointer is already null, so nothing happens here.
    if (const auto badge = std::exchange(_vip3dObject, nullptr))
        badge->SetVisible(true);
    MonoView::Dispose();
}

void VipLevelUpView::SetView(const VipLevel& vipLevel, const UserVipInfo& userVipInfo)
{
    const auto lines = VipAdvantageLines(vipLevel);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (QQuickItem* value = OptionalField(("advantage" + std::to_string(i)).c_str()))
            Platform::SetPlainText(*value, lines[i]);
        if (QQuickItem* caption = OptionalField(("advantageCaption" + std::to_string(i)).c_str()))
            Platform::SetPlainText(*caption, Util::Localized("vip_center_advantage_" + std::to_string(i)));
    }
    if (QQuickItem* support = OptionalField("advantage5"))
        support->setProperty("yes", vipLevel.SpecialSupport);
    std::string format = Util::Localized("vip_center_grade_x");
    // Line breaks are taken out of the translated pattern so that the title stays on one line. The
    // number is the grade's value plus one, so value 0 reads as grade 1.
    std::erase(format, '\n');
    std::erase(format, '\r');
    if (QQuickItem* name = OptionalField("gradeNameText"))
        Platform::SetPlainText(*name,
                               Runtime::Format(Util::CurrentCulture(), format, static_cast<int>(userVipInfo.Level) + 1,
                                               VipGradeExtension::GetLocalizedString(userVipInfo.Level)));
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized("vip_level_up_title"));
}

void VipLevelUpView::SetVip3dIcon(const std::shared_ptr<IVip3dObject>& vip3dObject)
{
    QQuickItem* badge = Badge();
    QQuickItem* spot = OptionalField("gradeImageParent");
    // All checks come before the bar's badge is hidden. If the popup cannot show a badge, or is
    // already closing, the bar keeps its own.
    if (!vip3dObject || !badge || !spot || _closing)
        return;
    _vip3dObject = vip3dObject;
    // The bar's badge is on the popup now.
    _vip3dObject->SetVisible(false);
    badge->setProperty("grade", static_cast<int>(vip3dObject->Grade()));
    SetIsCentered(true);
    // The spot's place and size on the screen, whatever scale its stage has.
    const QRectF onScreen = Root()->mapRectFromItem(spot, QRectF(0, 0, spot->width(), spot->height()));
    // A spot 300 high on the screen gives a scale of 2, since the badge art is 150 high.
    PlaceBadge(onScreen.center(), onScreen.height() / BadgeUnits);
    badge->setVisible(true);
}

void VipLevelUpView::PlaceBadge(QPointF centre, double scale) const
{
    QQuickItem* badge = Badge();
    if (!badge)
        return;
    badge->setScale(scale);
    // The position is that of the unscaled top left corner. With Qt's default transform origin the
    // item scales about its centre, so the centre stays put at any scale, and BadgeCentre can undo
    // this sum without knowing the scale.
    badge->setPosition(centre - QPointF(badge->width() / 2, badge->height() / 2));
}

QPointF VipLevelUpView::BadgeCentre() const
{
    const QQuickItem* badge = Badge();
    return badge ? badge->position() + QPointF(badge->width() / 2, badge->height() / 2) : QPointF();
}

// Both tweens start from the badge's present values, so switching in the middle of a turn or a
// glow does not make it jump.
void VipLevelUpView::SetIsCentered(bool centered)
{
    QQuickItem* badge = Badge();
    if (!badge)
        return;
    if (_glowTween)
        _glowTween->Kill();
    const float glow = badge->property("glow").toFloat();
    _glowTween = Platform::Tweens::Value(this, glow, centered ? 1.0f : 0.0f, Glow.TotalSeconds(), [this](float value) {
        if (QQuickItem* shown = Badge())
            shown->setProperty("glow", value);
    });
    if (_turnTween)
        _turnTween->Kill();
    // Endless turning starts at whatever angle the badge had, so the angle can pass 360. Bringing
    // 450 back to 90 leaves the picture the same and makes the comparison with 180 below valid.
    const float turn = std::fmod(badge->property("turn").toFloat(), 360.0f);
    const auto setTurn = [this](float value) {
        if (QQuickItem* shown = Badge())
            shown->setProperty("turn", value);
    };
    if (centered) {
        // Start and end are one whole turn apart and look the same, so the loop repeats without a
        // visible step.
        _turnTween = Platform::Tweens::Value(this, turn, turn + 360.0f, Turn.TotalSeconds(), setTurn);
        _turnTween->SetEase(Platform::Ease::Linear).SetLoops(Platform::Tween::Endless);
    } else {
        // Back to the rest orientation by the shorter way.
        _turnTween =
            Platform::Tweens::Value(this, turn, turn > 180.0f ? 360.0f : 0.0f, TurnBack.TotalSeconds(), setTurn);
    }
}

// Flies the badge to the bar with two tweens of equal length, one for size and one for place. The
// home is measured once at the start, so a bar that moves during the flight is not followed.
// Without a HudVipBadge item or a popup badge the task ends at once, and closing goes on without a
// flight.
Task<> VipLevelUpView::MoveToOrigin(TimeSpan duration)
{
    const auto pin = Self(this);
    const auto* hud = dynamic_cast<const HudVipBadge*>(_vip3dObject.get());
    QQuickItem* home = hud ? hud->Item() : nullptr;
    QQuickItem* badge = Badge();
    if (!home || !badge)
        co_return;
    SetIsCentered(false);
    const QRectF homeRect = Root()->mapRectFromItem(home, QRectF(0, 0, home->width(), home->height()));
    const QPointF origin = homeRect.center();
    const double homeScale = homeRect.height() > 0 ? homeRect.height() / BadgeUnits : 0.0;
    const auto path = VipBadgeFlightPath(BadgeCentre(), origin, FlightDip);
    // Completing an earlier scaling first lets the new one start from a settled size.
    if (_scaleTween)
        _scaleTween->Complete();
    const float fromScale = static_cast<float>(badge->scale());
    _scaleTween = Platform::Tweens::Value(this, fromScale, static_cast<float>(homeScale), duration.TotalSeconds(),
                                          [this](float s) {
                                              if (QQuickItem* shown = Badge())
                                                  shown->setScale(s);
                                          });
    _scaleTween->SetEase(Platform::Ease::OutCubic);
    if (_flightTween)
        _flightTween->Complete();
    _flightTween = Platform::Tweens::Value(this, 0.0f, 1.0f, duration.TotalSeconds(), [this, path](float t) {
        const QPointF at = CatmullRomPoint(path, t);
        if (QQuickItem* shown = Badge())
            shown->setPosition(at - QPointF(shown->width() / 2, shown->height() / 2));
    });
    _flightTween->SetEase(Platform::Ease::Linear);
    co_await _flightTween->Completion();
    // Sets the final place outright, so the landing does not depend on the last step of the tween.
    if (QQuickItem* shown = Badge())
        shown->setPosition(origin - QPointF(shown->width() / 2, shown->height() / 2));
}

void VipLevelUpView::OnCloseButtonClicked()
{
    // A second press during the flight would start another flight and tell the listener twice. The
    // flag is never reset, so a popup closes once.
    if (_closing)
        return;
    _closing = true;
    if (QQuickItem* content = OptionalField("canvasGroup"))
        content->setOpacity(0);
    MoveToOrigin(Flight).Callback(Weak(this, [this](const Task<>&) {
        if (QQuickItem* badge = Badge())
            badge->setVisible(false);
        // The bar's badge takes its place again.
        if (const auto badge = std::exchange(_vip3dObject, nullptr))
            badge->SetVisible(true);
        if (const auto listener = _listener.Lock())
            listener->OnCloseAnimationFinished();
    }));
}

} // namespace Quadrel::Core
