#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

/// The reply to the heartbeat ping.
struct PingResponse final : IResponse
{};

/// Does nothing itself: the message layer listens for the reply to time the ping.
class PingResponseCommand final : public AbstractResponseCommand<PingResponse>
{
public:
    explicit PingResponseCommand(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>&) {}

protected:
    void ExecuteCommand(PingResponse&) override {}
};

} // namespace Quadrel::Core
