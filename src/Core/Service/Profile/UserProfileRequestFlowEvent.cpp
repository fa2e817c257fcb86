/*
 * Fetches one profile at a time, joined with an optional VIP fetch, while the loading overlay is
 * up. Execute starts the tasks together, and Finish runs once they have all ended, turns the
 * profile task into an optional and raises the event with it. The running flag is set in the first
 * and cleared in the second, so it covers the whole wait.
 */
#include "Core/Service/Profile/UserProfileRequestFlowEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

UserProfileRequestFlowEvent::UserProfileRequestFlowEvent(std::shared_ptr<ILoadingController> loading,
                                                         std::shared_ptr<IProfileService> profiles,
                                                         std::function<Task<>()> fetchVipData) :
    _loading(std::move(loading)), _profiles(std::move(profiles)), _fetchVipData(std::move(fetchVipData))
{}

void UserProfileRequestFlowEvent::Execute(std::int64_t targetUid, bool isMe)
{
    if (_running)
        return;
    _running = true;
    if (_loading)
        _loading->Show();
    const Task<UserProfile> profile = _profiles->GetProfile(targetUid, false);
    std::vector<Task<>> tasks{profile};
    if (isMe && _fetchVipData)
        tasks.push_back(_fetchVipData());
    // The profile task is captured separately because the joined task handed to the callback
    // carries no profile.
    Runtime::WhenAll(std::move(tasks)).Callback([self = Runtime::Self(this), profile](const Task<>&) {
        self->Finish(profile);
    });
}

void UserProfileRequestFlowEvent::Finish(const Task<UserProfile>& profile)
{
    std::optional<UserProfile> result;
    if (profile.IsSucceeded())
        result = profile.Result();
    else
        Logger::Warn("[UserProfileRequestFlowEvent] the profile could not be fetched");
    // Ready for the next run before anyone hears of this one, so that a listener may start it.
    _running = false;
    if (_loading)
        _loading->Hide();
    OnEventSucceedWithResult(std::move(result));
}

} // namespace Quadrel::Core
