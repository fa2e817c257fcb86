#include "Platform/Quick/Pulse.h"
#include "Platform/Quick/PulseClock.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace Platform;

namespace {

// Two pulses of other periods and steps on one beat: each wake of the beat shows some pulse at another brightness,
// each pulse shows its own steps of its own curve, and the beat stops with the last pulse, also one destroyed.
class PulseClockTest : public QuickTest
{
protected:
    struct Look
    {
        double Dimmest;
        double Brightest;
        double Period;
        int Levels;
    };
    static double OpacityAt(double time, const Look& look)
    {
        return look.Dimmest + (look.Brightest - look.Dimmest) * PulseClock::Level(time, look.Period, look.Levels);
    }
    /// Whether `opacity` is the curve's at `time`, or a step before or after it.
    static bool OnTheCurveNear(double opacity, double time, const Look& look)
    {
        for (const double step : {-PulseClock::Step, 0.0, PulseClock::Step})
            if (std::abs(opacity - OpacityAt(time + step, look)) < 1e-9)
                return true;
        return false;
    }
};

TEST_F(PulseClockTest, PulsesOfOtherPeriodsShareOneBeatThatWakesOnlyForAChangeAndStopsWithTheLast)
{
    QQmlComponent component(&QmlEngine::Get());
    component.setData("import QtQuick\nimport Quadrel.Platform\n"
                      "Item {\n"
                      "  Pulse { objectName: 'slow'; period: 1400; dimmest: 0.25; brightest: 0.9 }\n"
                      "  Pulse { objectName: 'quick'; period: 600; levels: 3 }\n"
                      "  Pulse { objectName: 'resting'; running: false } }",
                      {});
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* slow = root->findChild<Pulse*>("slow");
    auto* quick = root->findChild<Pulse*>("quick");
    auto* resting = root->findChild<Pulse*>("resting");
    PulseClock* clock = PulseClock::Of(*slow);
    ASSERT_TRUE(slow && quick && resting && clock);
    EXPECT_EQ(clock->Pulsing(), 2);
    EXPECT_FALSE(resting->Counted());
    EXPECT_DOUBLE_EQ(resting->opacity(), 0.3) << "at rest it stays dimmest";
    EXPECT_DOUBLE_EQ(slow->opacity(), 0.25) << "a pulse begins at its dimmest";

    // Wakes the beat as its timer would, through the slower pulse's whole period.
    std::set<double> slowShown{slow->opacity()};
    std::set<double> quickShown{quick->opacity()};
    int idle = 0;
    for (int wakes = 0; clock->Time() < 1400 && wakes < 100; ++wakes) {
        const double before[] = {slow->opacity(), quick->opacity()};
        Q_EMIT clock->Beat()->triggered();
        EXPECT_TRUE(clock->Beat()->Running());
        idle += slow->opacity() == before[0] && quick->opacity() == before[1] ? 1 : 0;
        slowShown.insert(slow->opacity());
        quickShown.insert(quick->opacity());
        EXPECT_TRUE(OnTheCurveNear(slow->opacity(), clock->Time(), {0.25, 0.9, 1400, 4}));
        EXPECT_TRUE(OnTheCurveNear(quick->opacity(), clock->Time(), {0.3, 1, 600, 3}));
    }
    EXPECT_EQ(idle, 0) << "a wake that changes nothing draws nothing and is not due";
    EXPECT_EQ(slowShown.size(), 4u);
    EXPECT_EQ(quickShown.size(), 3u);
    EXPECT_DOUBLE_EQ(PulseClock::Level(350, 1400, 4), 1.0 / 3) << "a quarter of a pulse on, halfway up its sine";
    EXPECT_DOUBLE_EQ(PulseClock::Level(700, 1400, 4), 1);

    quick->SetRunning(false);
    EXPECT_DOUBLE_EQ(quick->opacity(), 0.3) << "a pulse that stops goes back to its dimmest";
    EXPECT_TRUE(clock->Beat()->Running()) << "the other still pulses";
    delete slow;
    EXPECT_EQ(clock->Pulsing(), 0);
    EXPECT_FALSE(clock->Beat()->Running()) << "nothing pulses, no beat";
    EXPECT_EQ(clock->Time(), 0);
}

// A change of a pulse due a step before or after a whole second of the clock, where the countdowns step and draw, is
// shown at the second, so that it costs no frame of its own: the pulse still shows its curve's brightnesses in the
// same order, each at most a step from where the curve has it, and the beat wakes only to show a change.
TEST_F(PulseClockTest, AChangeAStepFromAWholeSecondIsShownAtTheSecondAndTheCurveKeepsItsSteps)
{
    struct Case
    {
        int Period;
        int Levels;
        /// Steps past a whole second at which the pulse begins.
        int Start;
    };
    for (const Case& pulse : {Case{1200, 3, 0}, Case{1400, 4, 5}, Case{1200, 4, 11}}) {
        SCOPED_TRACE(testing::Message() << pulse.Period << " ms, " << pulse.Levels << " levels");
        const double second = std::ceil(_clock->Elapsed().TotalSeconds()) + 1;
        _clock->Advance(TimeSpan::FromSeconds(second) - _clock->Elapsed() +
                        TimeSpan::FromMilliseconds(pulse.Start * PulseClock::Step + 1));
        QQmlComponent component(&QmlEngine::Get());
        component.setData(QString("import QtQuick\nimport Quadrel.Platform\nPulse { period: %1; levels: %2 }")
                              .arg(pulse.Period)
                              .arg(pulse.Levels)
                              .toUtf8(),
                          {});
        std::unique_ptr<QObject> made(component.create());
        auto* ring = qobject_cast<Pulse*>(made.get());
        ASSERT_NE(ring, nullptr) << component.errorString().toStdString();
        PulseClock* clock = PulseClock::Of(*ring);
        const double origin = clock->Beat()->beatNow(PulseClock::StepsPerSecond);
        const Look look{0.3, 1, static_cast<double>(pulse.Period), pulse.Levels};

        // Six seconds of wakes; between two wakes the pulse shows what the first one set.
        constexpr int Steps = 6 * PulseClock::StepsPerSecond;
        std::vector<double> shown{ring->opacity()};
        std::vector<int> woken;
        while (static_cast<int>(shown.size()) <= Steps) {
            const double before = ring->opacity();
            Q_EMIT clock->Beat()->triggered();
            const auto step = static_cast<int>(std::lround(clock->Time() / PulseClock::Step));
            ASSERT_GE(step, static_cast<int>(shown.size()));
            shown.resize(step, before);
            shown.push_back(ring->opacity());
            woken.push_back(step);
            EXPECT_NE(ring->opacity(), before) << "a wake at step " << step << " shows no change";
        }
        shown.resize(Steps + 1);

        std::vector<double> runs;
        std::vector<double> curveRuns;
        int onSeconds = 0;
        int curveOnSeconds = 0;
        for (int step = 0; step <= Steps; ++step) {
            const double curve = OpacityAt(step * PulseClock::Step, look);
            EXPECT_TRUE(OnTheCurveNear(shown[step], step * PulseClock::Step, look)) << "at step " << step;
            if (runs.empty() || runs.back() != shown[step])
                runs.push_back(shown[step]);
            if (curveRuns.empty() || curveRuns.back() != curve)
                curveRuns.push_back(curve);
            const bool whole = static_cast<long>(origin + step) % PulseClock::StepsPerSecond == 0;
            if (step > 0 && whole) {
                onSeconds += shown[step] != shown[step - 1] ? 1 : 0;
                curveOnSeconds += curve != OpacityAt((step - 1) * PulseClock::Step, look) ? 1 : 0;
            }
        }
        EXPECT_EQ(runs, curveRuns) << "every brightness of the curve, in its order";
        EXPECT_GT(onSeconds, curveOnSeconds) << "changes next to a whole second move onto it";
        for (const int step : woken) {
            const long into = static_cast<long>(origin + step) % PulseClock::StepsPerSecond;
            if (into != 1 && into != PulseClock::StepsPerSecond - 1)
                continue;
            const int second = into == 1 ? step - 1 : step + 1;
            EXPECT_NE(shown[second], shown[second - 1])
                << "a wake at step " << step << ", a step from a whole second that shows no change of its own";
        }
    }
}

} // namespace
