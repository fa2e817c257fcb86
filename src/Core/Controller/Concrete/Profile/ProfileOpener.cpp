/*
 * Turns a press on a player into an open profile popup. Open stores the tab and the reported
 * message, then runs the request flow; the completion handler set up in the constructor reads them
 * back, adds the VIP data for the user's own profile and opens the popup in the context. The
 * _opening flag spans the two, so the stored values cannot be replaced while a fetch runs.
 */
#include "Core/Controller/Concrete/Profile/ProfileOpener.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Profile/UserProfileController.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Profile/UserProfileRequestFlowEvent.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

ProfileOpener::ProfileOpener(const Pellacor::ServiceLocating::IServiceLocator& locator, Handle<IContext> context) :
    _context(std::move(context)), _user(locator.Get<UserModel>()), _vip(locator.Get<IVipService>())
{
    std::function<Task<>()> fetchVip;
    // The callback keeps only a handle, so it completes with nothing fetched if the VIP service
    // has gone.
    if (_vip)
        fetchVip = [vip = Handle<IVipService>(_vip)]() -> Task<> {
            const auto live = vip.Lock();
            return live ? live->GetVipData(false) : Task<>::Completed();
        };
    _flow = New<UserProfileRequestFlowEvent>(locator.Get<ILoadingController>(), locator.Get<IProfileService>(),
                                             std::move(fetchVip));
    _flowDone.Add(_flow->OnCompletedWithResult, this, [this](const std::optional<UserProfile>& profile) {
        // Cleared before the checks, so a failed fetch or a vanished context still lets the next
        // press through.
        _opening = false;
        const auto context = _context.Lock();
        if (!profile || !context)
            return;
        UserProfileOpenData data{.Profile = *profile, .TabName = _tab, .ReportedMessageId = _reportedMessageId};
        if (profile->IsMe && _vip) {
            data.CurrentVipLevel = _vip->GetCurrentLevel();
            data.UserVipInfo = _vip->GetCurrentVipInfo();
        }
        context->Open<IUserProfileController>(std::move(data));
    });
}

ProfileOpener::~ProfileOpener() = default;

void ProfileOpener::Open(std::int64_t uid, ProfileTab tab, std::optional<std::string> reportedMessageId)
{
    if (_opening || !_flow)
        return;
    _opening = true;
    _tab = tab;
    _reportedMessageId = std::move(reportedMessageId);
    // The user's id is text, hence the conversion; an unknown own id counts as another player's
    // profile.
    const bool isMe = _user && _user->UserId && *_user->UserId == std::to_string(uid);
    _flow->Execute(uid, isMe);
}

} // namespace Quadrel::Core
