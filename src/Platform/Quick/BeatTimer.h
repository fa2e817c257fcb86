#pragma once

#include <QObject>
#include <QTimer>

namespace Platform {

/// A timer for QML that goes off once, `interval` milliseconds after `start`, and wakes the loop only then. QML's own
/// `Timer` runs on the animation clock, which wakes the loop several times for each time-out: for a beat that a
/// still screen keeps, those wake-ups cost more than the beat. In QML: `import Quadrel.Platform` and `BeatTimer`. Not
/// final, since QML derives from the types it makes.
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

    /// Starts it again from now.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    QTimer _timer;
    int _interval = 1000;
};

} // namespace Platform
