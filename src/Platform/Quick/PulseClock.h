#pragma once

#include "Platform/Quick/BeatTimer.h"

#include <QObject>

#include <vector>

namespace Platform {

class Pulse;

/// The one beat of every slow pulse on screen (`Pulse`). A pulse needs twelve steps a second, not the display's
/// sixty, and the pulses that run together step together, so that one frame draws them all. The beat runs while
/// anything pulses and wakes only at the steps where some pulse shows another brightness; it then sets the pulses'
/// opacities itself, so that a step runs no script. The steps fall on a grid of the clock that has a step on each of
/// its whole seconds, where the countdowns step: a pulse that steps there shares their frame and their picture, and
/// a pulse's change that falls one step either side of a whole second is shown at the second itself. In QML:
/// `import Quadrel.Platform` and the singleton `PulseClock`, one for each engine.
class PulseClock : public QObject
{
    Q_OBJECT
    /// How many pulses run now.
    Q_PROPERTY(int pulsing READ Pulsing NOTIFY pulsingChanged)
    /// Milliseconds of beats since the pulses began; it starts again from nought once none runs. It moves on whole
    /// steps, as though the beat had woken at each one. Set by hand, it shows the pulses where they stand then.
    Q_PROPERTY(double time READ Time WRITE SetTime NOTIFY timeChanged)
    /// How many dimmed backdrops of popups lie over the screens now. Beneath one a pulse shows at a fraction of its
    /// brightness, where fewer steps look the same and cost fewer pictures.
    Q_PROPERTY(int backdrops READ Backdrops NOTIFY backdropsChanged)
    Q_PROPERTY(Platform::BeatTimer* beat READ Beat CONSTANT)

public:
    static constexpr int StepsPerSecond = 12;
    static constexpr double Step = 1000.0 / StepsPerSecond;

    explicit PulseClock(QObject* parent = nullptr);

    /// Makes the singleton known to QML, once.
    static void Register();
    /// The clock of `item`'s engine; null for an item that no engine made.
    static PulseClock* Of(const QObject& item);

    /// The brightness of a pulse of `period` and `levels` at `at` milliseconds, from nought to one: an in-and-out
    /// sine from the dimmest to the brightest and back, in `levels` even steps.
    static double Level(double at, double period, int levels);

    int Pulsing() const { return static_cast<int>(_pulses.size()); }
    double Time() const { return _time; }
    void SetTime(double time);
    int Backdrops() const { return _backdrops; }
    BeatTimer* Beat() { return &_beat; }

    /// A backdrop that comes (`on`) or goes.
    Q_INVOKABLE void dim(bool on);

    /// Counts `pulse` among those that run, or no longer; a pulse that leaves is not touched again.
    void Join(Pulse& pulse);
    void Leave(Pulse& pulse);
    /// A pulse's period or steps changed: it shows where it stands now, and the beat is set again.
    void Changed(Pulse& pulse);

Q_SIGNALS:
    void pulsingChanged();
    void timeChanged();
    void backdropsChanged();

private:
    /// The steps from now to the first at which some pulse changes its brightness; at most a whole period of the
    /// slowest one, after which every pulse is where it was.
    double StepsToNextChange() const;
    /// Moves `time` on to the step `to` of the grid.
    void Reach(double to);
    /// Sets the beat for the next change. A pulse that joins or leaves, or a backdrop that comes or goes, sets it
    /// again from the step that has come, where the pulses stand by then.
    void Plan();
    /// The brightness that `pulse` shows `steps` beats after `time`, beneath the backdrops that lie over it now. On
    /// the grid, a change due one step before a whole second waits for it, and one due a step after it comes at
    /// the second, so that it shares the countdowns' frame rather than costing one of its own. A change moves only
    /// where the pulse has no other change at the second or moved onto it: each brightness of the curve still
    /// shows in turn, for at least one step.
    double LevelOf(const Pulse& pulse, double steps = 0) const;
    void ShowAll();

    BeatTimer _beat;
    std::vector<Pulse*> _pulses;
    double _time = 0;
    /// The steps of the clock's grid at which the pulses began, at which `time` stands, and at which the beat goes
    /// off next.
    double _origin = 0;
    double _at = 0;
    double _next = 0;
    int _backdrops = 0;
};

} // namespace Platform
