#include "Platform/Quick/BeatTimer.h"
#include "Platform/Quick/QuickTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(BeatTimerTest, ItGoesOffOnceAfterItsStartAndNotAfterItsStop)
{
    GuiApplication();
    BeatTimer beat;
    QSignalSpy triggered(&beat, &BeatTimer::triggered);
    beat.SetInterval(0);
    beat.start();
    EXPECT_TRUE(beat.Running());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(beat.Running()) << "once gone off, it waits for the next start";

    beat.start();
    beat.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(beat.Running());
}

} // namespace
