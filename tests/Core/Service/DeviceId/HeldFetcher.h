#pragma once

#include "Core/Service/DeviceId/IDeviceIdFetcherService.h"
#include "Core/Service/DeviceId/IIdfaIdService.h"

namespace Quadrel::Core::Testing {

/// A fetch that completes when the test says so, as many times as it is asked.
class HeldFetcher final : public IDeviceIdFetcherService, public IIdfaIdService
{
public:
    void FetchDeviceId() override { ++DeviceIdFetches; }
    void FetchIdfaId() override { ++IdfaFetches; }

    int DeviceIdFetches = 0;
    int IdfaFetches = 0;
};

} // namespace Quadrel::Core::Testing
