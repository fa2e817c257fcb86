/*
 * Both answers to a friend request arrive in one callback, told apart by the flag.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IFriendRequestIncomingListener : public virtual Object
{
public:
    virtual void OnButtonPressed(bool isAccepted) = 0;
};

} // namespace Quadrel::Core
