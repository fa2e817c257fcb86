#pragma once

#include "Platform/Quick/RingBand.h"
#include "Platform/Quick/RingSparks.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// Moves the turn ring's band, its head and the sparks it sheds to where they stand at a moment of the turn. It hands
/// them straight to the items that draw them, so that a step of the ring costs a few small pictures and no bindings.
/// Fields of the ring's QML: `band`, the `RingBand` item, and `sparks`, the `RingSparks` item.
class TurnRingMotion
{
public:
    static constexpr int SparkCount = 8;

    /// Follows the ring `ring`, or nothing when it is null or lacks its parts.
    void Attach(QQuickItem* ring);

    /// Empties the band up to `used` degrees of the ring and places the head there, and the sparks and the halo's
    /// breath at `clock`, which runs from 0 to 1 in a round of the sparks.
    void Place(double used, double clock);

    bool IsAttached() const { return _ring && _band && _sparks; }
    /// What the last placing showed: the degrees used up, within the ring, and the sparks' clock.
    double Used() const { return _used; }
    double Clock() const { return _clock; }

private:
    QPointer<QQuickItem> _ring;
    QPointer<Platform::RingBand> _band;
    QPointer<Platform::RingSparks> _sparks;
    double _used = 0;
    double _clock = 0;
};

} // namespace Quadrel::Core
