/*
 * Runs the device id event and the advertising id event against one fetcher that serves both
 * interfaces. Fetches are only counted, and the test raises the completion events by hand, so it
 * can show that each operation reacts to its own event and finishes a single time.
 */
#include "Core/Service/DeviceId/FetchDeviceIdEvent.h"
#include "Core/Service/DeviceId/IIdfaIdService.h"
#include "Core/Service/DeviceId/IdfaIdEvent.h"

#include <gtest/gtest.h>

namespace Quadrel::Core::Testing {
namespace {

/// A fetch that completes when the test says so, as many times as it is asked.
class HeldFetcher final : public IDeviceIdFetcherService, public IIdfaIdService
{
public:
    void FetchDeviceId() override { ++DeviceIdFetches; }
    void FetchIdfaId() override { ++IdfaFetches; }

    int DeviceIdFetches = 0;
    int IdfaFetches = 0;
};

TEST(DeviceIdEventsTest, EachWaitsForItsOwnFetchAndListensOnlyOnce)
{
    const auto fetcher = New<HeldFetcher>();
    const auto deviceId = New<FetchDeviceIdEvent>(fetcher);
    const auto idfa = New<IdfaIdEvent>(fetcher);
    int deviceIdDone = 0;
    int idfaDone = 0;
    deviceId->OnSucceeded.Add([&] { ++deviceIdDone; });
    idfa->OnSucceeded.Add([&] { ++idfaDone; });
    deviceId->Execute();
    idfa->Execute();
    EXPECT_EQ(fetcher->DeviceIdFetches, 1);
    EXPECT_EQ(fetcher->IdfaFetches, 1);
    // Starting a fetch is not finishing it: the operation stays open until the fetcher reports
    // back.
    EXPECT_EQ(deviceIdDone, 0);

    fetcher->OnFetchCompleted.Raise();
    // The fetcher may complete again for another caller, and a second report must not make the
    // finished operation succeed twice.
    fetcher->OnFetchCompleted.Raise();
    EXPECT_EQ(deviceIdDone, 1);
    // Both operations share the fetcher, so listening to the wrong event would show here as a 1.
    EXPECT_EQ(idfaDone, 0);
    fetcher->OnIdfaIdFetched.Raise();
    EXPECT_EQ(idfaDone, 1);
}

} // namespace
} // namespace Quadrel::Core::Testing
