/*
 * Registers the friends services and, separately, the invitation service. The gift chip operations
 * are added before FriendsManager, which receives the whole locator and can find them there.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Friends/FriendGiftChipOperations.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Invite/MobileInviteService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Platform/Host/Services.h"
#include "Platform/Sdks/IShareSheet.h"

namespace Quadrel::Core::Registrations {

void RegisterFriends(const std::shared_ptr<Locator>& common)
{
    common->Add<IFriendGiftChipOperations>(New<FriendGiftChipOperations>(common->Get<IWebService>()));
    common->Add<IFriendsManager>(New<FriendsManager>(*common));
}

// RegisterAnalytics adds the attribution tracker that is looked up here, so it has to run first
// for invitations to receive it.
void RegisterInvitationLinks(Locator& common)
{
    common.Add<IInviteService>(
        New<MobileInviteService>(common.Get<IAppsFlyerTrackService>(), Platform::Find<Platform::IShareSheet>()));
}

} // namespace Quadrel::Core::Registrations
