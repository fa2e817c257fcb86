/*
 * Reports the send-and-collect popup's buttons. The per-friend ones pass the friend concerned; the
 * combined one passes none, so the implementer has to know whom it covers.
 */
#pragma once

#include "Core/Service/Friends/FriendModels.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IFriendsInviteListener : public virtual Object
{
public:
    virtual void OnCollectPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnSendPressed(const FriendInfoModel& friendInfo) = 0;
    virtual void OnClosePopupButtonPressed() = 0;
    virtual void OnSendAndCollectButtonPressed() = 0;
};

} // namespace Quadrel::Core
