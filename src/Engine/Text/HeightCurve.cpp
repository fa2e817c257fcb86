/*
 * Interpolates a height between keys that must stand in ascending time order. Positions at or
 * beyond the end keys take the end values, so the segment search handles only positions strictly
 * between them.
 */
#include "Engine/Text/HeightCurve.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <numbers>

namespace Quadrel::Engine {

float HeightCurve::Evaluate(float time) const
{
    if (Keys.empty())
        return 0;
    if (time <= Keys.front().Time)
        return Keys.front().Value;
    if (time >= Keys.back().Time)
        return Keys.back().Value;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const Key& a = Keys[i - 1];
        const Key& b = Keys[i];
        if (time > b.Time)
            continue;
        const float span = b.Time - a.Time;
        if (span <= 0)
            return b.Value;
        // A cubic Hermite segment whose tangents are the slopes through the neighbouring keys.
        const auto slope = [this](std::size_t k) {
            const Key& before = Keys[k == 0 ? 0 : k - 1];
            const Key& after = Keys[std::min(k + 1, Keys.size() - 1)];
            return after.Time > before.Time ? (after.Value - before.Value) / (after.Time - before.Time) : 0.f;
        };
        // With the default keys, 0.125 lies halfway through the first segment: t is 0.5, the
        // slopes are 8 and 0, and the terms 0 + 0.25 + 1 + 0 give 1.25.
        const float t = (time - a.Time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * span * slope(i - 1) +
               (-2 * t3 + 3 * t2) * b.Value + (t3 - t2) * span * slope(i);
    }
    return Keys.back().Value;
}

} // namespace Quadrel::Engine
