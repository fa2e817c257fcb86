/*
 * Checks that the device id operation starts one fetch, stays open until the fetcher reports
 * completion, and then succeeds a single time.
 */
#include "Core/Service/DeviceId/FetchDeviceIdEvent.h"

#include "Core/Service/DeviceId/HeldFetcher.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

TEST(FetchDeviceIdEventTest, WaitsForTheDeviceIdFetchAndListensOnlyOnce)
{
    const auto fetcher = New<HeldFetcher>();
    const auto deviceId = New<FetchDeviceIdEvent>(fetcher);
    int deviceIdDone = 0;
    deviceId->OnSucceeded.AddForEventLifetime([&] { ++deviceIdDone; });
    deviceId->Execute();
    EXPECT_EQ(fetcher->DeviceIdFetches, 1);
    EXPECT_EQ(deviceIdDone, 0);

    fetcher->OnFetchCompleted.Raise();
    // A repeated completion is ignored, because the operation has already ended with the first
    // one.
    fetcher->OnFetchCompleted.Raise();
    EXPECT_EQ(deviceIdDone, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
