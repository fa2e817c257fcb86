#pragma once

#include "Core/Service/Invite/IInviteService.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class IBasicPopupManager;

/// What an invitation's button tells the player once the invitation has gone: where no share sheet took it, that
/// it waits on the clipboard to be pasted. A sheet that opened speaks for itself.
std::function<void(InviteOutcome)> TellWhereTheInvitationWent(std::shared_ptr<IBasicPopupManager> popups);

} // namespace Quadrel::Core
