#include "Core/View/Concrete/Game/Seat/TurnRingMotion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quadrel::Core {

namespace {

/// How far the ring lies from the edge of its box, in pixels.
constexpr double RingInset = 4;
/// How far back along the ring a spark falls in its life, in degrees, and how far it drifts off it, in pixels.
constexpr double SparkFall = 30;
constexpr double SparkDrift = 16;
/// A spark's diameter at its birth and at its end, in pixels.
constexpr double SparkBorn = 12;
constexpr double SparkDying = 3;

} // namespace

void TurnRingMotion::Attach(QQuickItem* ring)
{
    _ring = ring;
    _band = ring ? qobject_cast<Platform::RingBand*>(qvariant_cast<QQuickItem*>(ring->property("band"))) : nullptr;
    _sparks =
        ring ? qobject_cast<Platform::RingSparks*>(qvariant_cast<QQuickItem*>(ring->property("sparks"))) : nullptr;
}

void TurnRingMotion::Place(double used, double clock)
{
    _used = std::clamp(used, 0.0, 360.0);
    _clock = clock;
    if (!IsAttached())
        return;
    _band->SetFrom(_used);
    constexpr double degree = std::numbers::pi / 180;
    const double radius = std::min(_ring->width(), _ring->height()) / 2 - RingInset;
    const double centreX = _ring->width() / 2;
    const double centreY = _ring->height() / 2;
    // Degrees clockwise from three o'clock
    const double headAngle = -90 + _used;
    const QPointF head(centreX + std::cos(headAngle * degree) * radius,
                       centreY + std::sin(headAngle * degree) * radius);
    std::array<Platform::RingSparks::Spark, SparkCount> sparks{};
    for (int index = 0; index < SparkCount; ++index) {
        const double age = std::fmod(clock + static_cast<double>(index) / SparkCount, 1.0);
        // A fixed drift per spark, in and out of the ring by turns
        const double drift = static_cast<double>((index * 37) % 11 - 5) / 5;
        const double angle = (headAngle - age * SparkFall) * degree;
        const double distance = radius + drift * age * SparkDrift;
        sparks[static_cast<std::size_t>(index)] = {
            .Centre = {centreX + std::cos(angle) * distance, centreY + std::sin(angle) * distance},
            .Diameter = (SparkBorn - SparkDying) * (1 - age) + SparkDying,
            .Opacity = 1 - age * age,
        };
    }
    _sparks->Place(head, (26 + 4 * std::sin(clock * 2 * std::numbers::pi)) / Platform::RingSparks::HaloDiameter,
                   sparks);
}

} // namespace Quadrel::Core
