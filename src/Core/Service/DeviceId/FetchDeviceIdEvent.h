#pragma once

#include "Core/Service/DeviceId/IDeviceIdFetcherService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

#include <memory>

namespace Quadrel::Core {

/// Waits until the device id has been resolved. Never fails and has no time-out: the fetch always completes.
class FetchDeviceIdEvent final : public QueueableEvent<>
{
public:
    explicit FetchDeviceIdEvent(std::shared_ptr<IDeviceIdFetcherService> fetcher) : _fetcher(std::move(fetcher)) {}

    void Execute() override;

private:
    std::shared_ptr<IDeviceIdFetcherService> _fetcher;
    /// The notification that the device id is ready, until it is heard.
    Runtime::Subscription _fetched;
};

} // namespace Quadrel::Core
