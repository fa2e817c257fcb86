/*
 * Builds an invitation from a localized text and the tracking service's link, hands it to the
 * share sheet and translates the sheet's answer into an InviteOutcome.
 */
#include "Core/Service/Invite/MobileInviteService.h"

#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Utils/Util.h"
#include "Platform/Sdks/IShareSheet.h"

namespace Quadrel::Core {

MobileInviteService::MobileInviteService(std::shared_ptr<IAppsFlyerTrackService> appsFlyer,
                                         std::shared_ptr<Platform::IShareSheet> shareSheet) :
    _appsFlyer(std::move(appsFlyer)), _shareSheet(std::move(shareSheet))
{}

std::string MobileInviteService::InviteUrl() const
{
    return _appsFlyer ? _appsFlyer->InviteURL() : std::string();
}

void MobileInviteService::Invite(std::function<void(InviteOutcome)> done)
{
    // Without a share sheet the call ends here and `done` is never run.
    if (!_shareSheet)
        return;
    Platform::IShareSheet::Callback told;
    if (done)
        told = [done = std::move(done)](Platform::ShareResult result, const std::string& target) {
            // The target is tested first, so a clipboard copy counts as Copied whatever the result
            // says; only other targets are judged by the result.
            if (target == Platform::ClipboardShareTarget)
                done(InviteOutcome::Copied);
            else
                done(result == Platform::ShareResult::NotShared ? InviteOutcome::NotShared : InviteOutcome::Shared);
        };
    _shareSheet->Share({.Text = Util::Localized("invite_friends_text"), .Url = InviteUrl()}, std::move(told));
}

} // namespace Quadrel::Core
