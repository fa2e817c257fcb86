#pragma once

#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Utils/WhenAllEnded.h"

#include <functional>

namespace Quadrel::Core {

/// Asks for the day's gift status and the friend list side by side, and completes once both have ended, whatever
/// each answered: a friends screen opens either way, and a row without a status only lacks its gift control.
inline Task<> RefreshGiftStatusAndFriends(IFriendsManager* friends)
{
    if (!friends)
        return Task<>::Completed();
    const Task<std::optional<FriendGiftChipStatusModel>> status = friends->FetchFriendGiftStatus();
    const Task<bool> list = friends->RequestFriendsList(true);
    return WhenAllEnded({status, list});
}

/// Completes once a fresh gift status has been asked for and has been answered or has failed.
inline Task<> RefreshGiftStatus(IFriendsManager& friends)
{
    return WhenAllEnded({friends.FetchFriendGiftStatus()});
}

/// The view load of a friends screen, one at a time: asked again while it runs, it gives the running load.
template <class T> class SingleLoad
{
public:
    Task<T> Start(const std::function<Task<T>()>& load)
    {
        if (_pending && !_pending.IsCompleted())
            return _pending;
        _pending = load();
        return _pending;
    }
    /// Lets the next start load afresh, once the loaded view goes.
    void Forget() { _pending = {}; }

private:
    Task<T> _pending;
};

} // namespace Quadrel::Core
