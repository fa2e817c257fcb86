/*
 * Wraps a precise single-shot QTimer for QML. Both start and startAt end in StartIn, the first
 * with the interval and the second with the wait until a beat on the clock's grid. Whether it runs
 * is read from the QTimer itself, so the code here has to announce the changes.
 */
#include "Platform/Quick/BeatTimer.h"

#include "Platform/Quick/BeatGrid.h"
#include "Platform/Quick/TimerWait.h"
#include "Runtime/IClock.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

BeatTimer::BeatTimer(QObject* parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, [this] {
        // A single-shot timer is already inactive when it times out, so running reads false here,
        // and a handler of triggered may start it again.
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
}

void BeatTimer::Register()
{
    // The static's initialiser runs once, so later calls register nothing.
    static const bool registered = [] {
        qmlRegisterType<BeatTimer>("Quadrel.Platform", 1, 0, "BeatTimer");
        return true;
    }();
    static_cast<void>(registered);
}

void BeatTimer::SetInterval(int interval)
{
    if (interval == _interval)
        return;
    // A timer under way keeps its old wait; the new interval counts from the next start.
    _interval = interval;
    Q_EMIT intervalChanged();
}

void BeatTimer::start()
{
    StartIn(std::max(0, _interval));
}

void BeatTimer::StartIn(int milliseconds)
{
    // Restarting a running timer moves its end but leaves running true, so no change is announced.
    const bool was = _timer.isActive();
    _timer.start(milliseconds);
    if (!was)
        Q_EMIT runningChanged();
}

double BeatTimer::beatNow(int beatsPerSecond) const
{
    return static_cast<double>(BeatAt(Runtime::Clock::Current().Elapsed(), beatsPerSecond));
}

// Beat 5 of a grid with 2 beats a second is due at 2.5 seconds on the clock.
void BeatTimer::startAt(double beat, int beatsPerSecond)
{
    // Rounded up to a whole tick, as the frames' timer waits: a wait rounded up to whole milliseconds from there is the
    // same as from the beat itself.
    const double due = std::ceil(beat * Runtime::TimeSpan::TicksPerSecond / std::max(beatsPerSecond, 1));
    const double latest = static_cast<double>(Runtime::TimeSpan::MaxValue().Ticks());
    const auto ticks = static_cast<std::int64_t>(std::min(due, latest));
    StartIn(TimerWait(Runtime::TimeSpan::FromTicks(ticks), Runtime::Clock::Current().Elapsed()));
}

void BeatTimer::stop()
{
    if (!_timer.isActive())
        return;
    _timer.stop();
    Q_EMIT runningChanged();
}

} // namespace Platform
