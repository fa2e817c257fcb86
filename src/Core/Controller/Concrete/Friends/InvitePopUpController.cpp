/*
 * Offers the player an invitation to friends after a kick for too few chips. The view is loaded
 * hidden, OnViewLoaded raises the kick message over it, and confirming that message reveals the
 * offer. CanShow reads the kick reason from the shared game model and ShowKickMessage clears it,
 * so one kick leads to one offer. Both buttons and the back key share _answered, so only the first
 * press counts.
 */
#include "Core/Controller/Concrete/Friends/InvitePopUpController.h"

#include "Core/Controller/Concrete/Friends/InviteNotice.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Invite/IInviteService.h"
#include "Core/Service/Partner/IPartnerService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// The name of the popup source `NotEnoughChip`, as the analytics know it.
constexpr const char* PopupSource = "NotEnoughChip";

} // namespace

InvitePopUpController::InvitePopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _invite(serviceLocator->Get<IInviteService>()), _user(serviceLocator->Get<UserModel>()),
    _track(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _partner(serviceLocator->Get<IPartnerService>()), _socialNetwork(serviceLocator->Get<IFacebookService>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _activeGame(serviceLocator->Get<ActiveGameModel>())
{
    ViewName = Core::ViewName::SharePopUp;
}

bool InvitePopUpController::CanShow()
{
    // A missing service or model counts as no. The kick reason must still be set here, as it is
    // cleared only once the view has loaded.
    return _activeGame && _activeGame->KickReason == KickReason::NotEnoughChip && _partner &&
           _partner->IsShowFriendGiftChipActive() && _user && _user->IsFacebookUser() && _socialNetwork &&
           _socialNetwork->HasFriendPermission();
}

Task<std::optional<ViewData>> InvitePopUpController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IInvitePopUpView>(Core::ViewName::SharePopUp);
    if (const auto view = As<IInvitePopUpView>(data.View.Lock())) {
        view->SetListener(Handle<IInvitePopUpListener>(this));
        // The view starts hidden so that the offer does not show behind the kick message; the
        // reveal callback turns it on.
        view->SetPopupActive(false);
    }
    co_return data;
}

void InvitePopUpController::OnViewLoaded()
{
    if (const auto view = ViewAs<IInvitePopUpView>())
        view->SetPrizeAmount(_invite ? _invite->InviteRewardAmount() : 0);
    Track("view", PopupSource, "");
    ShowKickMessage();
}

void InvitePopUpController::ShowKickMessage()
{
    if (!_activeGame)
        return;
    // The hold is weak because the message popup may outlast this controller; confirming it then
    // reveals nothing.
    const auto reveal = Weak(this, [this] {
        if (const auto view = ViewAs<IInvitePopUpView>())
            view->SetPopupActive(true);
    });
    if (_popups) {
        // The text key is built from the number of the kick reason, so renumbering that enum
        // changes which text is looked up. The winner's name goes into the message here, before it
        // is cleared below.
        auto popup = BasicPopupModel::Builder()
                         .SetMessage(Util::LocalizedFormat(
                             "kicked_" + std::to_string(static_cast<int>(KickReason::NotEnoughChip)),
                             _activeGame->LastWinnerName))
                         .SetRightButton(BasicPopupButton{
                             .Type = PopupButtonType::Check, .ButtonAction = reveal, .IsDisposableOnAction = true})
                         .WithOnTop()
                         .Build();
        _popups->CreateBasicPopup(std::move(popup), false);
    }
    // The reason is spent: a later pass after the same game offers nothing.
    _activeGame->KickReason = KickReason::None;
    _activeGame->LastWinnerName.clear();
    _activeGame->Reset();
}

void InvitePopUpController::OnInviteButtonPressed()
{
    // The exchange returns the old value: the first press gets false and goes on, while a later
    // one, on either button, gets true and stops.
    if (std::exchange(_answered, true))
        return;
    // The callback gets its own share of the popup manager, because this popup hides without
    // waiting for the invitation's outcome.
    if (_invite)
        _invite->Invite(TellWhereTheInvitationWent(_popups));
    Track("click", "invite", PopupSource);
    Hide().Forget();
}

void InvitePopUpController::OnCloseButtonPressed()
{
    if (std::exchange(_answered, true))
        return;
    Track("click", "close", PopupSource);
    Hide().Forget();
}

void InvitePopUpController::Track(std::string counter, std::string className, std::string family) const
{
    if (!_track)
        return;
    // The popup's source travels as the class of a "view" event but as the family of a "click",
    // where the class names the button.
    _track->Track({.Counter = std::move(counter),
                   .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                   .Phylum = TrackingName(),
                   .Class = std::move(className),
                   .Family = std::move(family),
                   .Genus = _user ? _user->Genus() : ""});
}

} // namespace Quadrel::Core
