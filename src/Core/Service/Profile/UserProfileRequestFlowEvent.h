#pragma once

#include "Core/Service/Profile/IProfileService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quadrel::Core {

class ILoadingController;

/// Fetches a player's profile, and for the user's own also the VIP data, under the loading overlay before a profile
/// popup opens. One instance serves its screen again and again, one run at a time; a run whose profile fetch did not
/// succeed still ends, with no profile.
class UserProfileRequestFlowEvent final : public QueueableEvent<std::optional<UserProfile>>
{
public:
    /// `fetchVipData` may be empty; its outcome is not looked at.
    UserProfileRequestFlowEvent(std::shared_ptr<ILoadingController> loading, std::shared_ptr<IProfileService> profiles,
                                std::function<Task<>()> fetchVipData);

    /// Does nothing: a run needs its player.
    void Execute() override {}
    /// Ignored while a run is under way.
    void Execute(std::int64_t targetUid, bool isMe);
    bool IsRunning() const { return _running; }

private:
    void Finish(const Task<UserProfile>& profile);

    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IProfileService> _profiles;
    std::function<Task<>()> _fetchVipData;
    bool _running = false;
};

} // namespace Quadrel::Core
