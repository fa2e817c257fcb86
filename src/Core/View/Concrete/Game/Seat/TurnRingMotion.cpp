#include "Core/View/Concrete/Game/Seat/TurnRingMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Quadrel::Core {

namespace {

QQuickItem* ItemOf(const QQuickItem& ring, const char* name)
{
    return qvariant_cast<QQuickItem*>(ring.property(name));
}

/// The items that a repeater has made, in its order.
std::vector<QPointer<QQuickItem>> MadeBy(QQuickItem& repeater)
{
    std::vector<QPointer<QQuickItem>> items;
    const int count = repeater.property("count").toInt();
    for (int index = 0; index < count; ++index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(&repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        items.emplace_back(item);
    }
    return items;
}

/// How far the ring lies from the edge of its box, in pixels.
constexpr double RingInset = 4;
/// How far back along the ring a spark falls in its life, in degrees, and how far it drifts off it, in pixels.
constexpr double SparkFall = 30;
constexpr double SparkDrift = 16;
/// A spark's box, in pixels.
constexpr double SparkSize = 12;

} // namespace

void TurnRingMotion::Attach(QQuickItem* ring)
{
    _ring = ring;
    _head = ring ? ItemOf(*ring, "head") : nullptr;
    _halo = ring ? ItemOf(*ring, "halo") : nullptr;
    _sparkRepeater = ring ? ItemOf(*ring, "sparkRepeater") : nullptr;
    _sparks = {};
}

void TurnRingMotion::Place(double used, double clock)
{
    if (!IsAttached())
        return;
    // The repeater makes its items when the ring is complete; they are looked up at the first step after that.
    if (_sparkRepeater && !_sparks.front()) {
        const std::vector<QPointer<QQuickItem>> sparks = MadeBy(*_sparkRepeater);
        std::copy_n(sparks.begin(), std::min<std::size_t>(sparks.size(), SparkCount), _sparks.begin());
    }
    constexpr double degree = std::numbers::pi / 180;
    const double radius = std::min(_ring->width(), _ring->height()) / 2 - RingInset;
    const double centreX = _ring->width() / 2;
    const double centreY = _ring->height() / 2;
    // Degrees clockwise from three o'clock
    const double headAngle = -90 + std::clamp(used, 0.0, 360.0);
    _head->setPosition(
        {centreX + std::cos(headAngle * degree) * radius, centreY + std::sin(headAngle * degree) * radius});
    _halo->setScale((26 + 4 * std::sin(clock * 2 * std::numbers::pi)) / 30);
    for (int index = 0; index < SparkCount; ++index) {
        QQuickItem* spark = _sparks[static_cast<std::size_t>(index)];
        if (!spark)
            continue;
        const double age = std::fmod(clock + static_cast<double>(index) / SparkCount, 1.0);
        // A fixed drift per spark, in and out of the ring by turns
        const double drift = static_cast<double>((index * 37) % 11 - 5) / 5;
        const double angle = (headAngle - age * SparkFall) * degree;
        const double distance = radius + drift * age * SparkDrift;
        spark->setScale((9 * (1 - age) + 3) / SparkSize);
        spark->setPosition({centreX + std::cos(angle) * distance - SparkSize / 2,
                            centreY + std::sin(angle) * distance - SparkSize / 2});
        spark->setOpacity(1 - age * age);
    }
}

} // namespace Quadrel::Core
