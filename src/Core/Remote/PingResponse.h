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

/// The result codes of the game server that have names.
struct ServerError
{
    static constexpr int Ok = 0;
    static constexpr int NotEnoughCoins = 1;
    static constexpr int BlockUserNotAllowThisOperation = -25;
};

} // namespace Quadrel::Core
