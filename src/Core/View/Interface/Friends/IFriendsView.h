#pragma once

#include "Core/Service/Friends/FriendModels.h"
#include "Core/View/Interface/Friends/IFriendsListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The friends panel: one of three contents at a time (the list with its sort toggles, the list with the friend
/// permission button, or that button alone), the invitation reward, share and close. Names come from other
/// players and are drawn literally.
class IFriendsView : public virtual IView
{
public:
    virtual void SetListener(Handle<IFriendsListener> listener) = 0;
    /// In a room or the risky mode the panel sits lower, beside the table list.
    virtual void SetContext(bool isInLobby) = 0;
    virtual void ShowFacebookUserContent(const std::vector<FriendInfoModel>& list) = 0;
    virtual void ShowNoInGameFriendsAndPermissionContent() = 0;
    virtual void ShowInGameFriendsAndPermissionContent(const std::vector<FriendInfoModel>& list) = 0;
    virtual void SetData(std::int64_t inviteChipAmount, FriendSortType sortType) = 0;
};

} // namespace Quadrel::Core
