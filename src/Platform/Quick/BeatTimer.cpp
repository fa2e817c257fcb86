#include "Platform/Quick/BeatTimer.h"

#include "Runtime/IClock.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

BeatTimer::BeatTimer(QObject* parent) : QObject(parent)
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, [this] {
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
}

void BeatTimer::Register()
{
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
    _interval = interval;
    Q_EMIT intervalChanged();
}

void BeatTimer::start()
{
    StartIn(std::max(0, _interval));
}

void BeatTimer::StartIn(int milliseconds)
{
    const bool was = _timer.isActive();
    _timer.start(milliseconds);
    if (!was)
        Q_EMIT runningChanged();
}

double BeatTimer::beatNow(int beatsPerSecond) const
{
    const Runtime::TimeSpan now = Runtime::Clock::Current().Elapsed();
    return static_cast<double>(now.Ticks() * std::max(beatsPerSecond, 1) / Runtime::TimeSpan::TicksPerSecond);
}

void BeatTimer::startAt(double beat, int beatsPerSecond)
{
    // Whole milliseconds, rounded up as the frames' timer rounds its own: both go off in the same pass of the loop
    // when they aim at the same moment, and neither finds its moment not yet come.
    const double due = beat * Runtime::TimeSpan::TicksPerSecond / std::max(beatsPerSecond, 1);
    const double ticks = std::max(0.0, due - static_cast<double>(Runtime::Clock::Current().Elapsed().Ticks()));
    const double wait = std::ceil(ticks / Runtime::TimeSpan::TicksPerMillisecond);
    StartIn(static_cast<int>(std::min(wait, static_cast<double>(std::numeric_limits<int>::max()))));
}

void BeatTimer::stop()
{
    if (!_timer.isActive())
        return;
    _timer.stop();
    Q_EMIT runningChanged();
}

} // namespace Platform
