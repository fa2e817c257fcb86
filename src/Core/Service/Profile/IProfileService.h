#pragma once

#include "Core/Service/Profile/UserProfile.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// Players' profiles from the game server, kept for a short while and fetched once however often they are asked for.
class IProfileService : public virtual Object
{
public:
    /// Cancelled when the reply does not come in time, the connection drops or the user signs out.
    virtual Task<UserProfile> GetProfile(std::int64_t uid, bool isLoadingAnimActive) = 0;
    /// Every profile reply.
    virtual void ReceiveProfile(UserProfile userProfile) = 0;
    virtual std::int64_t LastRequestedUid() const = 0;
    virtual void SetLastRequestedId(std::int64_t senderId) = 0;
};

} // namespace Quadrel::Core
