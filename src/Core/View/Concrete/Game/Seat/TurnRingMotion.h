#pragma once

#include "Platform/Quick/RingSparks.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// Moves the turn ring's head and the sparks it sheds to where they stand at a moment of the turn. It hands their
/// places straight to the item that draws them, so that a step of the ring costs one small picture and no bindings.
/// Field of the ring's QML: `sparks`, the `RingSparks` item.
class TurnRingMotion
{
public:
    static constexpr int SparkCount = 8;

    /// Follows the ring `ring`, or nothing when it is null or lacks its parts.
    void Attach(QQuickItem* ring);

    /// Places the head at `used` degrees of the ring, and the sparks and the halo's breath at `clock`, which runs
    /// from 0 to 1 in a round of the sparks.
    void Place(double used, double clock);

    bool IsAttached() const { return _ring && _sparks; }

private:
    QPointer<QQuickItem> _ring;
    QPointer<Platform::RingSparks> _sparks;
};

} // namespace Quadrel::Core
