#include "Platform/Quick/BeatTimer.h"

#include <QQmlEngine>

#include <algorithm>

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
    const bool was = _timer.isActive();
    _timer.start(std::max(0, _interval));
    if (!was)
        Q_EMIT runningChanged();
}

void BeatTimer::stop()
{
    if (!_timer.isActive())
        return;
    _timer.stop();
    Q_EMIT runningChanged();
}

} // namespace Platform
