/*
 * Declares the handler for the end of match making, which reports to the tournament service either
 * the players found or a cancel, and keeps no state of its own beyond that service.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class IVedozoService;

/// VedozoMatchMakeResult: an opponent, or match making ended without one.
class VedozoMatchMakeResultCommand final : public AbstractResponseCommand<VedozoMatchMakeResultResponse>
{
public:
    explicit VedozoMatchMakeResultCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoMatchMakeResultResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
};

} // namespace Quadrel::Core
