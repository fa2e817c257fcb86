/*
 * Declares the handler for leaving the tournament lobby, which updates the tournament and session
 * services.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

// A declaration is enough for the shared pointer member; the source file includes the full
// interface because it calls a method on it.
class ISessionService;
class IVedozoService;

/// VedozoLobbyLeave: the user left the tournament lobby.
class VedozoLobbyLeaveResponseCommand final : public AbstractResponseCommand<VedozoLobbyLeaveResponse>
{
public:
    explicit VedozoLobbyLeaveResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoLobbyLeaveResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ISessionService> _session;
};

} // namespace Quadrel::Core
