#pragma once

#include <QObject>
#include <QTimer>

namespace Platform {

/// A timer for QML that goes off once, `interval` milliseconds after `start`, and wakes the loop only then. QML's own
/// `Timer` runs on the animation clock, which wakes the loop several times for each time-out: for a beat that a
/// still screen keeps, those wake-ups cost more than the beat. It can also go off at a beat of the clock's own grid,
/// which has a beat on each of the clock's whole seconds, where the countdowns step: what steps there shares their
/// frame. In QML: `import Quadrel.Platform` and `BeatTimer`. Not final, since QML derives from the types it makes.
class BeatTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int interval READ Interval WRITE SetInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ Running NOTIFY runningChanged)

public:
    explicit BeatTimer(QObject* parent = nullptr);

    /// Makes the type known to QML, once.
    static void Register();

    int Interval() const { return _interval; }
    void SetInterval(int interval);
    bool Running() const { return _timer.isActive(); }
    /// Real milliseconds until it goes off; -1 while it does not run.
    int RemainingMilliseconds() const { return _timer.remainingTime(); }

    /// Starts it again from now.
    Q_INVOKABLE void start();
    /// The beat of a grid of `beatsPerSecond` beats a second, counted on the clock (`Clock::Current`), at or before
    /// now. Beat `n` is at `n / beatsPerSecond` seconds, so that every whole second has a beat.
    Q_INVOKABLE double beatNow(int beatsPerSecond) const;
    /// Starts it again, to go off at `beat` of that grid, never before it; at once for a beat gone by.
    Q_INVOKABLE void startAt(double beat, int beatsPerSecond);
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    void StartIn(int milliseconds);

    QTimer _timer;
    int _interval = 1000;
};

} // namespace Platform
