#pragma once

#include "Core/Controller/Concrete/Profile/IUserProfileSectionController.h"
#include "Core/Controller/Concrete/Profile/ReportSectionController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Runtime/Handle.h"

#include <map>

namespace Quadrel::Core {

class ActiveGameModel;
class IAchievementInfoProvider;
class IAchievementSpriteProvider;
class IBasicPopupManager;
class IGiftInfoProvider;
class IGiftSpriteProvider;
class ILoadingController;
class ITimingManager;
class IFriendsManager;
class IProfileService;
class IRequestService;
class ITrackService;
class InfoBarModel;
class ProfileViewDataBuilder;
class UserModel;
struct TablePlayer;

/// The key under which the menu and the game context register the profile popup.
class IUserProfileController : public virtual Object
{};

/// One player's profile over the current screen, the user's own or anyone's: the header, the sections behind the
/// tabs, and the friend and block buttons. The gift tab exists only at a table; a tab that cannot be used there
/// shows the statistics instead. The user's own gift sent at the table closes it.
class UserProfileController final : public DisposableBaseController<UserProfileOpenData>,
                                    public IUserProfileController,
                                    public IUserProfileListener,
                                    public IBackButtonClickable,
                                    public ITrackable
{
public:
    UserProfileController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~UserProfileController() override;

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    bool TriggerLoadingAnimation() const override { return true; }
    std::string TrackingName() const override { return "profile"; }

    void OnBackButtonPressed() override;
    void OnAddFriendPressed() override;
    void OnBlockUserPressed(bool isBlocked) override;
    void OnTabButtonSelected(int index, const std::string& tabName) override;
    void OnAndroidBack() override { OnBackButtonPressed(); }

    std::int64_t CurrentUserId() const { return _currentProfile ? _currentProfile->Uid : 0; }
    /// The section that the last tab choice showed.
    ProfileTab ShownTab() const { return _shownTab; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    ProfileTab EffectiveTab(ProfileTab tab) const;
    std::string OwnOrOthers() const;
    void Track(std::string className, std::string family) const;
    void OnFriendListUpdated();
    void OnGiftSent(const std::shared_ptr<TablePlayer>& sender, const std::shared_ptr<TablePlayer>& receiver);
    void AlertPermanentGift();
    void RemoveFriend(std::int64_t uid);

    std::shared_ptr<IAchievementInfoProvider> _achievementInfoProvider;
    std::shared_ptr<IAchievementSpriteProvider> _achievementSpriteProvider;
    std::shared_ptr<IGiftInfoProvider> _giftInfoProvider;
    std::shared_ptr<IGiftSpriteProvider> _giftSpriteProvider;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<IProfileService> _profileService;
    std::shared_ptr<IFriendsManager> _friendsManager;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<InfoBarModel> _infoBarModel;
    std::shared_ptr<ProfileViewDataBuilder> _profileViewDataBuilder;
    std::shared_ptr<IRequestService> _gameServerRequestService;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    std::shared_ptr<ILoadingController> _loading;
    ReportSectionController::SendFactory _makeReports;
    std::map<ProfileTab, std::shared_ptr<IUserProfileSectionController>> _allSections;
    std::optional<UserProfile> _currentProfile;
    ProfileViewData _currentProfileViewData;
    std::optional<UserProfileOpenData> _userProfileOpenData;
    ProfileTab _shownTab = ProfileTab::Statics;
};

} // namespace Quadrel::Core
