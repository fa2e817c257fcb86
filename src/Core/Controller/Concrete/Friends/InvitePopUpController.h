#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Friends/IInvitePopUpListener.h"
#include "Core/View/Interface/Friends/IInvitePopUpView.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IBasicPopupManager;
class IFacebookService;
class IInviteService;
class IPartnerService;
class ITrackService;
class UserModel;

/// After a player was sent from a table for want of chips: the kick message, and once it is confirmed, the offer to
/// invite friends for the invitation reward. Only for a player of the social network who let the game see their
/// friends, while chip gifts between friends are on.
class InvitePopUpController final : public BaseCampaignController,
                                    public IInvitePopUpListener,
                                    public IBackButtonClickable,
                                    public ITrackable
{
public:
    InvitePopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                          const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnInviteButtonPressed() override;
    void OnCloseButtonPressed() override;
    void OnAndroidBack() override { OnCloseButtonPressed(); }
    std::string TrackingName() const override { return "invite_popup"; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void ShowKickMessage();
    void Track(std::string counter, std::string className, std::string family) const;

    CampaignPtr _campaign;
    std::shared_ptr<IInviteService> _invite;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<IPartnerService> _partner;
    std::shared_ptr<IFacebookService> _socialNetwork;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ActiveGameModel> _activeGame;
    bool _answered = false;
};

} // namespace Quadrel::Core
