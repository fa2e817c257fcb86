#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Friends/FriendsScreenLoad.h"
#include "Core/Utils/Events/Error.h"
#include "Core/View/Interface/Friends/IFriendsInviteListener.h"
#include "Core/View/Interface/Friends/IFriendsInviteView.h"

namespace Quadrel::Core {

class IBasicPopupManager;
class ICampaignService;
class IFriendsManager;
class IInterstitialAdService;
class ILoadingController;
class IPartnerService;
class ITrackService;
class IVipService;
class UserModel;

/// What one press of "send and collect all" asks for: the friends to collect from and those to send to.
struct SendAndCollectChoice
{
    std::vector<FriendInfoModel> Collectables;
    std::vector<FriendInfoModel> Sends;
};

/// The campaign popup of friends' chips: send to or collect from one friend, or everything allowed today at once.
/// Every action fetches the day's counts again, so the rows show what the server holds.
class FriendsInviteController final : public BaseCampaignController,
                                      public IFriendsInviteListener,
                                      public IBackButtonClickable
{
public:
    FriendsInviteController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                            const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);
    ~FriendsInviteController() override;

    bool CanShow() override;
    void OnCollectPressed(const FriendInfoModel& friendInfo) override;
    void OnSendPressed(const FriendInfoModel& friendInfo) override;
    void OnClosePopupButtonPressed() override;
    void OnSendAndCollectButtonPressed() override;
    void OnAndroidBack() override { OnClosePopupButtonPressed(); }

    /// The collectables are the first of the status's list, as many as may still be collected, that are in the list;
    /// the sends are the first of the list not sent to today, as many as may still be sent.
    static SendAndCollectChoice Choose(const std::vector<FriendInfoModel>& list,
                                       const FriendGiftChipStatusModel& status);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    Task<std::optional<ViewData>> Load();
    Task<> SendAndCollect(SendAndCollectChoice choice);
    bool GiftsAllowed();
    void RefreshList();
    void TrackActions(std::size_t collects, std::size_t sends) const;

    CampaignPtr _campaign;
    std::shared_ptr<IFriendsManager> _friends;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IVipService> _vip;
    std::shared_ptr<IPartnerService> _partner;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IInterstitialAdService> _interstitials;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ICampaignService> _campaigns;
    std::vector<FriendInfoModel> _shown;
    SingleLoad<std::optional<ViewData>> _load;
    bool _busy = false;
};

} // namespace Quadrel::Core
