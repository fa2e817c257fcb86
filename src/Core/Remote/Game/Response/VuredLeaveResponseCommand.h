/*
 * Declares the handler that drops the Vured state on leaving, with the model required and the
 * session optional.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class ISessionService;
class VuredModel;

/// Leaves the mode, whatever the code.
class VuredLeaveResponseCommand final : public AbstractResponseCommand<VuredLeaveResponse>
{
public:
    explicit VuredLeaveResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredLeaveResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    // May be null; the model is still reset then, and only the remembered lobby is left alone.
    std::shared_ptr<ISessionService> _session;
};

} // namespace Quadrel::Core
