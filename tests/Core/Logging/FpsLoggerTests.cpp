/*
 * Calls an FpsLogger that has no sampler; the test passes if neither call throws or crashes.
 */
#include "Core/Logging/FpsLogger.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(FpsLoggerTest, DoesNothingWithoutASampler)
{
    FpsLogger logger;
    logger.StartFpsSnapsWithInterval(1);
    logger.LogFpsAverage("lobby");
}

} // namespace
