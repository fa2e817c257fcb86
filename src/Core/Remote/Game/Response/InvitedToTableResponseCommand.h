#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/TableInvitationResponses.h"

namespace Quadrel::Core {

class IFacebookService;
class IFriendsManager;
class IVedozoService;
class InviteFromTableQueue;
class SettingsModel;
class UserModel;
class VuredModel;

/// An invitation to a table, queued for the popup unless the user takes none now: switched off, at a table, in a
/// timed-mode or tournament lobby, or from a blocked player.
class InvitedToTableResponseCommand final : public AbstractResponseCommand<InvitedToTableResponse>
{
public:
    explicit InvitedToTableResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(InvitedToTableResponse& reply) override;

private:
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<InviteFromTableQueue> _queue;
    std::shared_ptr<VuredModel> _vured;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
