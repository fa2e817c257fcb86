/*
 * Flies a star along a smooth curve and then reports the end to a listener. Show waits for Hold
 * and calls AnimateBigStar, which samples a curve through the way points and lets a tween move the
 * star along it. After the landing a second delayed call reaches AnimationEnded, whose flag Update
 * consumes to notify the listener. OnDisable kills the steps still pending.
 */
#include "Core/View/Concrete/Campaign/ExperienceGainView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Random.h"

#include <QQuickItem>

#include <algorithm>

namespace Quadrel::Core {

// Level-up star

Task<> ExperienceGainView::Show()
{
    const Task<> shown = MonoView::Show();
    // The star's own timeline: a moment to be seen, the flight, a moment on the badge, the end.
    if (_timeline)
        _timeline->Kill();
    _timeline = Platform::Tweens::DelayedCall(this, Hold.TotalSeconds(), Weak(this, [this] { AnimateBigStar(); }));
    return shown;
}

QPointF ExperienceGainView::StarCentre() const
{
    QQuickItem* star = OptionalField("bigStar");
    return star ? QPointF(star->x() + star->width() / 2, star->y() + star->height() / 2) : QPointF();
}

void ExperienceGainView::MoveStarTo(QPointF centre)
{
    if (QQuickItem* star = OptionalField("bigStar")) {
        star->setX(centre.x() - star->width() / 2);
        star->setY(centre.y() - star->height() / 2);
    }
}

std::vector<QPointF> ExperienceGainView::WayPoints() const
{
    std::vector<QPointF> points;
    QQuickItem* star = OptionalField("bigStar");
    QQuickItem* holder = OptionalField("points");
    if (!star || !star->parentItem() || !holder)
        return points;
    QList<QQuickItem*> items = holder->childItems();
    // The last way point may have been moved under the view: it still ends the path.
    if (_movedWayPoint)
        items.push_back(_movedWayPoint);
    for (QQuickItem* point : items)
        points.push_back(point->mapToItem(star->parentItem(), QPointF(point->width() / 2, point->height() / 2)));
    return points;
}

void ExperienceGainView::AnimateBigStar()
{
    QQuickItem* holder = OptionalField("points");
    // While _movedWayPoint is set, a later flight leaves the remaining way points where they are.
    if (holder && Root() && !_movedWayPoint && !holder->childItems().isEmpty()) {
        QQuickItem* last = holder->childItems().back();
        // Mapped before the parent changes, because afterwards the old coordinates would mean
        // another place.
        const QPointF at = last->mapToItem(Root(), QPointF());
        last->setParentItem(Root());
        last->setPosition(at);
        _movedWayPoint = last;
    }
    std::vector<QPointF> path = WayPoints();
    // Without way points there is no tween, and so no delayed call to AnimationEnded either.
    if (path.empty())
        return;
    path.insert(path.begin(), StarCentre());
    const std::vector<QPointF> line = CurveThrough(path, SamplesPerSegment);
    if (_tween)
        _tween->Kill();
    // The callback holds its own copy of the line, since the tween runs on after this method has
    // returned.
    _tween = Platform::Tweens::Value(this, 0, 1, Flight.TotalSeconds(),
                                     Weak(this, [this, line](float fraction) { MoveStarTo(Along(line, fraction)); }));
    _tween->SetEase(Platform::Ease::InSine).OnComplete(Weak(this, [this] {
        _tween.reset();
        _timeline = Platform::Tweens::DelayedCall(this, Hold.TotalSeconds(), Weak(this, [this] { AnimationEnded(); }));
    }));
}

void ExperienceGainView::AnimationEnded()
{
    _closeController = true;
}

std::optional<double> ExperienceGainView::UpdateDueIn() const
{
    return _closeController ? std::optional<double>(0) : std::nullopt;
}

void ExperienceGainView::Update()
{
    // The flag is cleared before the listener is called, so one ending is reported once even if
    // the listener calls back into the view.
    if (!std::exchange(_closeController, false))
        return;
    if (_tween)
        _tween->Kill();
    _tween.reset();
    if (const auto listener = _experienceGainListener.Lock())
        listener->OnAnimationEnded();
}

void ExperienceGainView::OnDisable()
{
    MonoView::OnDisable();
    if (_timeline)
        _timeline->Kill();
    if (_tween)
        _tween->Kill();
    _tween.reset();
}

std::vector<QPointF> ExperienceGainView::CurveThrough(const std::vector<QPointF>& points, int samplesPerSegment)
{
    if (points.size() < 2 || samplesPerSegment < 1)
        return points;
    const auto at = [&points](std::ptrdiff_t i) {
        // An index past either end gives the end point: with 3 points, at(-1) is points[0] and
        // at(3) is points[2].
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1))];
    };
    // The first point is added once and each segment adds its samples, so 3 points at 10 samples
    // give 1 + 2 * 10 = 21 points.
    std::vector<QPointF> line{points.front()};
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const double u = static_cast<double>(step) / samplesPerSegment;
            const double u2 = u * u, u3 = u2 * u;
            // At u = 1 the terms add up to exactly p2, so the curve passes through the given
            // points.
            line.push_back(0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                                  (-p0 + 3 * p1 - 3 * p2 + p3) * u3));
        }
    }
    return line;
}

QPointF ExperienceGainView::Along(const std::vector<QPointF>& line, double fraction)
{
    if (line.empty())
        return {};
    double total = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        total += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    // With pieces of length 3 and 1 and a fraction of 0.875, left starts at 3.5; the first piece
    // takes 3, and the remaining 0.5 ends halfway along the second.
    double left = std::clamp(fraction, 0.0, 1.0) * total;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double piece = std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
        // Repeated points make pieces of length 0, which must be passed over to avoid dividing by
        // zero.
        if (piece > 0 && left <= piece)
            return line[i - 1] + (line[i] - line[i - 1]) * (left / piece);
        left -= piece;
    }
    // Reached with a single point, with points that all coincide, or when rounding leaves a small
    // rest.
    return line.back();
}

} // namespace Quadrel::Core
