#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/View/Interface/Friends/IFriendsInviteListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The send-and-collect popup: the friends with what can be sent to or collected from each, the bonus that the
/// player's VIP grade adds to collected chips, and one button for everything allowed today.
class IFriendsInviteView : public virtual IView
{
public:
    virtual void SetListener(Handle<IFriendsInviteListener> listener) = 0;
    virtual void SetVipData(VipGradeType grade, const VipLevel& level) = 0;
    virtual void RetrieveDataAndUpdate(const std::vector<FriendInfoModel>& list) = 0;
};

} // namespace Quadrel::Core
