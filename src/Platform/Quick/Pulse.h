#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Platform {

class PulseClock;

/// An item whose opacity pulses slowly between `dimmest` and `brightest` while it runs, on the beat of its engine's
/// `PulseClock`, which sets it; at rest it stays dimmest. It shows `levels` opacities, evenly apart, so that a pulse
/// is drawn once for each step up and each step down rather than at every beat. In QML: `import Quadrel.Platform`
/// and `Pulse`. Not final, since QML derives from the types it makes.
class Pulse : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal dimmest READ Dimmest WRITE SetDimmest NOTIFY dimmestChanged)
    Q_PROPERTY(qreal brightest READ Brightest WRITE SetBrightest NOTIFY brightestChanged)
    /// One pulse, from dim to bright and back, in milliseconds.
    Q_PROPERTY(int period READ Period WRITE SetPeriod NOTIFY periodChanged)
    Q_PROPERTY(bool running READ Running WRITE SetRunning NOTIFY runningChanged)
    /// Whether it is counted among the clock's pulses.
    Q_PROPERTY(bool counted READ Counted NOTIFY countedChanged)
    Q_PROPERTY(int levels READ Levels WRITE SetLevels NOTIFY levelsChanged)
    /// A pulse stands on a screen, beneath whatever popup opens. While a popup's dimmed backdrop lies over it, it
    /// shows at a fraction of its brightness, where `dimmedLevels` steps look as smooth and are drawn less often. A
    /// pulse on a popup itself sets `beneathPopups` false.
    Q_PROPERTY(int dimmedLevels READ DimmedLevels WRITE SetDimmedLevels NOTIFY dimmedLevelsChanged)
    Q_PROPERTY(bool beneathPopups READ BeneathPopups WRITE SetBeneathPopups NOTIFY beneathPopupsChanged)

public:
    explicit Pulse(QQuickItem* parent = nullptr);
    ~Pulse() override;

    /// Makes the type known to QML, once.
    static void Register();

    qreal Dimmest() const { return _dimmest; }
    void SetDimmest(qreal dimmest);
    qreal Brightest() const { return _brightest; }
    void SetBrightest(qreal brightest);
    int Period() const { return _period; }
    void SetPeriod(int period);
    bool Running() const { return _running; }
    void SetRunning(bool running);
    bool Counted() const { return !_clock.isNull(); }
    int Levels() const { return _levels; }
    void SetLevels(int levels);
    int DimmedLevels() const { return _dimmedLevels; }
    void SetDimmedLevels(int levels);
    bool BeneathPopups() const { return _beneathPopups; }
    void SetBeneathPopups(bool beneath);

    /// The opacities that it shows now, with `backdrops` dimmed backdrops over the screens.
    int ShownLevels(int backdrops) const;
    /// Shows the brightness `level`, from nought to one.
    void Show(double level);

Q_SIGNALS:
    void dimmestChanged();
    void brightestChanged();
    void periodChanged();
    void runningChanged();
    void countedChanged();
    void levelsChanged();
    void dimmedLevelsChanged();
    void beneathPopupsChanged();

protected:
    void componentComplete() override;

private:
    void Count(bool pulses);
    /// Its look or its steps changed: shown again where it stands.
    void Restyle();
    /// Sets a measure of its look or its steps; a new one shows it again and is told of.
    template <class T> void Restyle(T& field, T value, void (Pulse::*changed)());

    qreal _dimmest = 0.3;
    qreal _brightest = 1;
    int _period = 1200;
    bool _running = true;
    int _levels = 4;
    int _dimmedLevels = 3;
    bool _beneathPopups = true;
    double _level = 0;
    /// The clock that counts it, while one does; the engine may take its clock down before its items.
    QPointer<PulseClock> _clock;
};

} // namespace Platform
