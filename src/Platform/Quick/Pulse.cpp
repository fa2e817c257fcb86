/*
 * Turns a level into an opacity between two bounds, and belongs to a `PulseClock` while it pulses.
 * Both `componentComplete` and `SetRunning` go through `Count`, which joins or leaves the clock;
 * the other setters go through `Restyle`, which tells the clock, or shows the last level again
 * without one.
 */
#include "Platform/Quick/Pulse.h"

#include "Platform/Quick/PulseClock.h"

#include <QQmlEngine>

#include <algorithm>

namespace Platform {

Pulse::Pulse(QQuickItem* parent) : QQuickItem(parent)
{
    setOpacity(_dimmest);
}

Pulse::~Pulse()
{
    if (_clock)
        _clock->Leave(*this);
}

void Pulse::Register()
{
    static const bool registered = [] {
        qmlRegisterType<Pulse>("Quadrel.Platform", 1, 0, "Pulse");
        return true;
    }();
    static_cast<void>(registered);
}

void Pulse::componentComplete()
{
    QQuickItem::componentComplete();
    // Until now `SetRunning` only stored its value, so the item joins with all its first
    // properties set.
    Count(_running);
}

void Pulse::Count(bool pulses)
{
    if (pulses == Counted())
        return;
    if (pulses) {
        // Where no engine made it, there is no clock to count it, and it rests.
        _clock = PulseClock::Of(*this);
        if (!_clock)
            return;
        Q_EMIT countedChanged();
        _clock->Join(*this);
        return;
    }
    // Cleared before the signal, so that a handler that changes a property no longer reaches this
    // clock through `Restyle`.
    PulseClock* clock = _clock;
    _clock = nullptr;
    Q_EMIT countedChanged();
    if (clock)
        clock->Leave(*this);
    Show(0);
}

int Pulse::ShownLevels(int backdrops) const
{
    // The smaller of the two, so a backdrop never raises the count: 8 and 4 give 4, 3 and 4 give
    // 3.
    return _beneathPopups && backdrops > 0 ? std::min(_levels, _dimmedLevels) : _levels;
}

void Pulse::Show(double level)
{
    _level = level;
    // With bounds 0.4 and 1, level 0 gives 0.4 and level 0.5 gives 0.7.
    setOpacity(_dimmest + (_brightest - _dimmest) * level);
}

void Pulse::Restyle()
{
    if (_clock)
        _clock->Changed(*this);
    else
        Show(_level);
}

template <class T> void Pulse::Restyle(T& field, T value, void (Pulse::*changed)())
{
    if (value == field)
        return;
    // Stored before the signal, so that handlers read the new value.
    field = value;
    Restyle();
    Q_EMIT(this->*changed)();
}

void Pulse::SetDimmest(qreal dimmest)
{
    Restyle(_dimmest, dimmest, &Pulse::dimmestChanged);
}

void Pulse::SetBrightest(qreal brightest)
{
    Restyle(_brightest, brightest, &Pulse::brightestChanged);
}

void Pulse::SetPeriod(int period)
{
    Restyle(_period, period, &Pulse::periodChanged);
}

void Pulse::SetRunning(bool running)
{
    if (running == _running)
        return;
    _running = running;
    if (isComponentComplete())
        Count(running);
    Q_EMIT runningChanged();
}

void Pulse::SetLevels(int levels)
{
    Restyle(_levels, levels, &Pulse::levelsChanged);
}

void Pulse::SetDimmedLevels(int levels)
{
    Restyle(_dimmedLevels, levels, &Pulse::dimmedLevelsChanged);
}

void Pulse::SetBeneathPopups(bool beneath)
{
    Restyle(_beneathPopups, beneath, &Pulse::beneathPopupsChanged);
}

} // namespace Platform
