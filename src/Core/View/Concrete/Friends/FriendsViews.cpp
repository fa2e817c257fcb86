/*
 * Builds the table that ties view names to the classes that implement them, for friends,
 * invitations, notification consent, the profile and the email popups. The vector is made anew on
 * each call and belongs to the caller.
 */
#include "Core/View/Concrete/Friends/FriendsViews.h"

#include "Core/View/Concrete/Email/LinkingEmailPopupView.h"
#include "Core/View/Concrete/Email/LoginWithEmailPopupView.h"
#include "Core/View/Concrete/Friends/FriendRequestIncomingPopupView.h"
#include "Core/View/Concrete/Friends/FriendsInviteView.h"
#include "Core/View/Concrete/Friends/FriendsView.h"
#include "Core/View/Concrete/Friends/InviteFromTableView.h"
#include "Core/View/Concrete/Friends/InvitePopUpView.h"
#include "Core/View/Concrete/Notification/NotificationConsentView.h"
#include "Core/View/Concrete/Profile/UserProfileView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> FriendsViews()
{
    // Name and class do not have to match: SharePopUp is served by InvitePopUpView and
    // InviteComingPopup by InviteFromTableView. Look a view up here before renaming or removing
    // its class.
    return {
        {ViewName::FriendsView, ViewOf<FriendsView>("Friends", "FriendsView")},
        {ViewName::FriendsInviteView, ViewOf<FriendsInviteView>("Friends", "FriendsInviteView")},
        {ViewName::FriendInComingPopup, ViewOf<FriendRequestIncomingPopupView>("Friends", "FriendRequestIncoming")},
        {ViewName::InviteComingPopup, ViewOf<InviteFromTableView>("Friends", "InviteFromTable")},
        {ViewName::SharePopUp, ViewOf<InvitePopUpView>("Friends", "InvitePopUp")},
        {ViewName::NotificationConsentView, ViewOf<NotificationConsentView>("Notification", "NotificationConsent")},
        {ViewName::ProfileView, ViewOf<UserProfileView>("Profile", "ProfileView")},
        {ViewName::LoginWithEmailPopupView, ViewOf<LoginWithEmailPopupView>("Email", "LoginWithEmailPopup")},
        {ViewName::LinkingEmailPopupView, ViewOf<LinkingEmailPopupView>("Email", "LinkingEmailPopup")},
    };
}

} // namespace Quadrel::Core
