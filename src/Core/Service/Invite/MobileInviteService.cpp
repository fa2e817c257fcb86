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

void MobileInviteService::Invite()
{
    if (_shareSheet)
        _shareSheet->Share({.Text = Util::Localized("invite_friends_text"), .Url = InviteUrl()}, {});
}

} // namespace Quadrel::Core
