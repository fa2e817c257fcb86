#pragma once

#include "Core/View/Interface/Friends/IFriendRequestIncomingListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The popup of one incoming friend request: who asks, their chips and picture, accept and close. The name comes from
/// another player and is drawn literally.
class IFriendRequestIncomingPopupView : public virtual IView
{
public:
    virtual void FillView(const std::string& userName, std::int64_t chip, const std::string& url) = 0;
    virtual void SetListener(Handle<IFriendRequestIncomingListener> listener) = 0;
};

} // namespace Quadrel::Core
