/*
 * Declares the handler for the answer to a match request, which either starts match making or
 * takes the loading overlay away.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class ILoadingController;
class IVedozoService;

/// VedozoMatchMake: match making started, or refused (the lobby's overlay goes).
class VedozoMatchMakeCommand final : public AbstractResponseCommand<VedozoMatchMakeResponse>
{
public:
    explicit VedozoMatchMakeCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    // May be null, as it is resolved as an optional service; a refusal then has no effect.
    std::shared_ptr<ILoadingController> _loading;
};

} // namespace Quadrel::Core
