#pragma once

#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

/// The advertising id, read once on request.
class IIdfaIdService : public virtual Object
{
public:
    Event<> OnIdfaIdFetched;

    virtual void FetchIdfaId() = 0;
};

/// Waits until the device id has been resolved. Never fails and has no time-out: the fetch always completes.
class FetchDeviceIdEvent final : public QueueableEvent<>
{
public:
    explicit FetchDeviceIdEvent(std::shared_ptr<IDeviceIdFetcherService> fetcher) : _fetcher(std::move(fetcher)) {}

    void Execute() override;

private:
    std::shared_ptr<IDeviceIdFetcherService> _fetcher;
};

/// Waits until the advertising id has been read, as `FetchDeviceIdEvent` does for the device id.
class IdfaIdEvent final : public QueueableEvent<>
{
public:
    explicit IdfaIdEvent(std::shared_ptr<IIdfaIdService> idfa) : _idfa(std::move(idfa)) {}

    void Execute() override;

private:
    std::shared_ptr<IIdfaIdService> _idfa;
};

} // namespace Quadrel::Core
