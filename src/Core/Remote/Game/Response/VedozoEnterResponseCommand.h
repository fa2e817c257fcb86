#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VedozoResponses.h"
#include "Core/Service/Vedozo/IVedozoService.h"

namespace Quadrel::Core {

class ITrackService;
class IVedozoService;
class UserModel;

/// VedozoEnter: the lobby entry: the run, then the race, then the join click's event.
class VedozoEnterResponseCommand final : public AbstractResponseCommand<VedozoEnterResponse>
{
public:
    explicit VedozoEnterResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VedozoEnterResponse& reply) override;

private:
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
