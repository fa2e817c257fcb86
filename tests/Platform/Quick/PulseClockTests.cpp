#include "Platform/Quick/Pulse.h"
#include "Platform/Quick/PulseClock.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Platform;

namespace {

// Two pulses of other periods and steps on one beat: each wake of the beat shows some pulse at another brightness,
// each pulse shows its own steps of its own curve, and the beat stops with the last pulse, also one destroyed.
class PulseClockTest : public QuickTest
{};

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
        EXPECT_DOUBLE_EQ(slow->opacity(), 0.25 + 0.65 * PulseClock::Level(clock->Time(), 1400, 4));
        EXPECT_DOUBLE_EQ(quick->opacity(), 0.3 + 0.7 * PulseClock::Level(clock->Time(), 600, 3));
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

} // namespace
