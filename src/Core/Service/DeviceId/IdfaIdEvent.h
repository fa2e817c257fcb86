#pragma once

#include "Core/Service/DeviceId/IIdfaIdService.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

#include <memory>

namespace Quadrel::Core {

/// Waits until the advertising id has been read, as `FetchDeviceIdEvent` does for the device id.
class IdfaIdEvent final : public QueueableEvent<>
{
public:
    explicit IdfaIdEvent(std::shared_ptr<IIdfaIdService> idfa) : _idfa(std::move(idfa)) {}

    void Execute() override;

private:
    std::shared_ptr<IIdfaIdService> _idfa;
    /// The notification that the advertising id is ready, until it is heard.
    Runtime::Subscription _fetched;
};

} // namespace Quadrel::Core
