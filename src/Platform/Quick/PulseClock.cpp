#include "Platform/Quick/PulseClock.h"

#include "Platform/Quick/Pulse.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Platform {
namespace {

int& TypeId()
{
    static int id = -1;
    return id;
}

} // namespace

PulseClock::PulseClock(QObject* parent) : QObject(parent)
{
    connect(&_beat, &BeatTimer::triggered, this, [this] {
        Reach(_next);
        Plan();
    });
}

void PulseClock::Register()
{
    static const bool registered = [] {
        TypeId() = qmlRegisterSingletonType<PulseClock>("Quadrel.Platform", 1, 0, "PulseClock",
                                                        [](QQmlEngine*, QJSEngine*) { return new PulseClock; });
        return true;
    }();
    static_cast<void>(registered);
}

PulseClock* PulseClock::Of(const QObject& item)
{
    QQmlEngine* engine = qmlEngine(&item);
    if (!engine || TypeId() < 0)
        return nullptr;
    return engine->singletonInstance<PulseClock*>(TypeId());
}

double PulseClock::Level(double at, double period, int levels)
{
    if (levels < 2 || period <= 0)
        return 0;
    const double phase = std::fmod(at, period) / period;
    // Half a step rounds up, as a script's rounding does.
    const double steps = std::floor((1 - std::cos(2 * std::numbers::pi * phase)) / 2 * (levels - 1) + 0.5);
    return steps / (levels - 1);
}

void PulseClock::SetTime(double time)
{
    if (time == _time)
        return;
    _time = time;
    Q_EMIT timeChanged();
    ShowAll();
}

void PulseClock::dim(bool on)
{
    _backdrops = std::max(0, _backdrops + (on ? 1 : -1));
    Q_EMIT backdropsChanged();
    ShowAll();
    Plan();
}

void PulseClock::Join(Pulse& pulse)
{
    if (_pulses.empty()) {
        _origin = _beat.beatNow(StepsPerSecond);
        _at = _origin;
        SetTime(0);
    }
    if (std::find(_pulses.begin(), _pulses.end(), &pulse) == _pulses.end())
        _pulses.push_back(&pulse);
    Q_EMIT pulsingChanged();
    Changed(pulse);
}

void PulseClock::Leave(Pulse& pulse)
{
    const auto found = std::find(_pulses.begin(), _pulses.end(), &pulse);
    if (found == _pulses.end())
        return;
    _pulses.erase(found);
    Q_EMIT pulsingChanged();
    if (_pulses.empty())
        SetTime(0);
    Plan();
}

void PulseClock::Changed(Pulse& pulse)
{
    pulse.Show(LevelOf(pulse));
    Plan();
}

double PulseClock::StepsToNextChange() const
{
    double most = 1;
    for (const Pulse* pulse : _pulses)
        most = std::max(most, std::ceil(pulse->Period() / Step));
    for (double steps = 1; steps < most; ++steps)
        for (const Pulse* pulse : _pulses)
            if (LevelOf(*pulse, steps) != LevelOf(*pulse))
                return steps;
    return most;
}

void PulseClock::Reach(double to)
{
    _at = to;
    SetTime((_at - _origin) * Step);
}

void PulseClock::Plan()
{
    _beat.stop();
    if (_pulses.empty())
        return;
    const double now = _beat.beatNow(StepsPerSecond);
    if (now > _at)
        Reach(now);
    _next = _at + StepsToNextChange();
    _beat.startAt(_next, StepsPerSecond);
}

void PulseClock::ShowAll()
{
    // A pulse that a shown brightness makes leave (through what watches its opacity) leaves a copy behind.
    const std::vector<Pulse*> pulses = _pulses;
    for (Pulse* pulse : pulses)
        pulse->Show(LevelOf(*pulse));
}

double PulseClock::LevelOf(const Pulse& pulse, double steps) const
{
    const int levels = pulse.ShownLevels(_backdrops);
    // A time set by hand off the grid shows the curve as it is there.
    if (_time != (_at - _origin) * Step)
        return Level(_time + steps * Step, pulse.Period(), levels);
    // On the grid a step's time is worked out as `Reach` works it out, so that what a plan foresees for a step is
    // what that step shows. Before the pulses began, each stood where it begins.
    const auto curve = [&](double offset) {
        return Level(std::max(0.0, _at + offset - _origin) * Step, pulse.Period(), levels);
    };
    const auto step = static_cast<std::int64_t>(_at + steps);
    const std::int64_t intoSecond = (step % StepsPerSecond + StepsPerSecond) % StepsPerSecond;
    if (intoSecond == StepsPerSecond - 1) {
        // The change waits a step for the second, unless the second has one of its own.
        if (curve(steps) != curve(steps - 1) && curve(steps + 1) == curve(steps))
            return curve(steps - 1);
    } else if (intoSecond == 0 && _at + steps > _origin && curve(steps) == curve(steps - 1) &&
               curve(steps - 1) == curve(steps - 2)) {
        // The second has no change of its own and none that waited for it: the next step's comes a step early. A
        // pulse begins where its curve does.
        return curve(steps + 1);
    }
    return curve(steps);
}

} // namespace Platform
