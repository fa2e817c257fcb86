#pragma once

#include <QPointer>
#include <QQuickItem>

#include <array>

namespace Quadrel::Core {

/// Moves the turn ring's head and the sparks it sheds to where they stand at a moment of the turn. It writes their
/// places straight to their items, so that a step of the ring costs a few property writes and no bindings. Fields
/// of the ring's QML: `sparkRepeater` (the repeater of the sparks), `head` and `halo`.
class TurnRingMotion
{
public:
    static constexpr int SparkCount = 8;

    /// Follows the ring `ring`, or nothing when it is null or lacks its parts.
    void Attach(QQuickItem* ring);

    /// Places the head at `used` degrees of the ring, and the sparks and the halo's breath at `clock`, which runs
    /// from 0 to 1 in a round of the sparks.
    void Place(double used, double clock);

    bool IsAttached() const { return _ring && _head && _halo; }

private:
    QPointer<QQuickItem> _ring;
    QPointer<QQuickItem> _head;
    QPointer<QQuickItem> _halo;
    QPointer<QQuickItem> _sparkRepeater;
    std::array<QPointer<QQuickItem>, SparkCount> _sparks{};
};

} // namespace Quadrel::Core
