/*
 * Checks that the advertising id operation starts its own fetch and ends only on the event that
 * belongs to it.
 */
#include "Core/Service/DeviceId/IdfaIdEvent.h"

#include "Core/Service/DeviceId/HeldFetcher.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

TEST(IdfaIdEventTest, WaitsForTheAdvertisingIdNotForTheDeviceIdFetch)
{
    const auto fetcher = New<HeldFetcher>();
    const auto idfa = New<IdfaIdEvent>(fetcher);
    int idfaDone = 0;
    idfa->OnSucceeded.AddForEventLifetime([&] { ++idfaDone; });
    idfa->Execute();
    EXPECT_EQ(fetcher->IdfaFetches, 1);

    // Completions of the device id fetch come from the same fetcher and must leave this operation
    // open.
    fetcher->OnFetchCompleted.Raise();
    fetcher->OnFetchCompleted.Raise();
    EXPECT_EQ(idfaDone, 0);
    fetcher->OnIdfaIdFetched.Raise();
    EXPECT_EQ(idfaDone, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
