/*
 * Reports the friends panel's actions. Those about one friend pass its model by reference, so an
 * implementer that carries on after the call returns needs its own copy; of the rest, the sort
 * toggle alone carries a value.
 */
#pragma once

#include "Core/Service/Friends/FriendModels.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IFriendsListener : public virtual Object
{
public:
    virtual void OnFriendPermissionRequestPressed() = 0;
    virtual void OnFacebookLoginPressed() = 0;
    virtual void OnCloseAction() = 0;
    virtual void OnJoinPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnDetailPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnSendPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnCollectPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnShareButtonPressed() = 0;
    virtual void OnSortButtonToggled(FriendSortType type) = 0;
};

} // namespace Quadrel::Core
