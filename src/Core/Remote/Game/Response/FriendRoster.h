#pragma once

#include "Core/Remote/Game/Response/AuthenticateResponse.h"
#include "Core/Service/Friends/FriendModels.h"

namespace Quadrel::Core {

class IFacebookService;

/// The roster's friends, the online ones first with their presence, then the offline ones. `pictures` may be null.
FriendList ToFriendModels(const FriendResponseEntryContainer& roster, const IFacebookService* pictures);

} // namespace Quadrel::Core
