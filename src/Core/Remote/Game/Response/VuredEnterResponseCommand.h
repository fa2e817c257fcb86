#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/VuredResponses.h"

namespace Quadrel::Core {

class ITrackService;
class IVuredPopupService;
class UserModel;
class VuredModel;

// The handlers of the Vured mode. The lobby's replies write the Vured model, which the lobby follows, and leave
// their refusals to the mode's popups; the end of a hand writes the table model as the ordinary end does.

/// Enters the lobby with the period's tables, or shows why not.
class VuredEnterResponseCommand final : public AbstractResponseCommand<VuredEnterResponse>
{
public:
    explicit VuredEnterResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(VuredEnterResponse& reply) override;

private:
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IVuredPopupService> _popups;
    std::shared_ptr<ITrackService> _tracking;
};

} // namespace Quadrel::Core
