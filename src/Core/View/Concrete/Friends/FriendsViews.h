#pragma once

#include "Core/View/Concrete/ViewRefPair.h"

#include <vector>

namespace Quadrel::Core {

/// The views of friends and invitations (the incoming friend request, the incoming table invitation, the offer to
/// invite friends after a chip kick) and the request to allow notifications.
std::vector<ViewRefPair> FriendsViews();

} // namespace Quadrel::Core
