/*
 * Runs the profile popup from loading to closing. LoadView takes the open data and builds the view
 * data, OnViewLoaded creates a section controller for each available tab, and OnTabButtonSelected
 * clears the other sections and shows the chosen one. Friend and block actions go out to the
 * services, while the friends manager and the game model report back through subscriptions.
 * _currentProfile is set in LoadView and reset when unloading starts, so the handlers that act on
 * the shown player check it first.
 */
#include "Core/Controller/Concrete/Profile/UserProfileController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Profile/AchievementsSectionController.h"
#include "Core/Controller/Concrete/Profile/GiftsSectionController.h"
#include "Core/Controller/Concrete/Profile/LevelSectionController.h"
#include "Core/Controller/Concrete/Profile/StatisticsSectionController.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Feedback/ReportRequest.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Feedback/FeedbackServices.h"
#include "Core/Service/Feedback/MultipleReportsEvent.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IAchievementInfoProvider.h"
#include "Core/Service/Profile/IAchievementSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/Service/Profile/ProfileViewDataBuilder.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// The name that the tab row gives the gift tab.
constexpr std::string_view GiftTabName = "send_gift";

// The result is null when the popup has no view of that kind or it is not a T.
template <class T> std::shared_ptr<T> SectionView(IUserProfileView& view, ProfileSection kind)
{
    return As<T>(view.GetProfileSectionView(kind));
}

} // namespace

UserProfileController::UserProfileController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    // The locator is not kept: it holds the context, which holds this.
    _achievementInfoProvider(serviceLocator->Get<IAchievementInfoProvider>()),
    _achievementSpriteProvider(serviceLocator->Get<IAchievementSpriteProvider>()),
    _giftInfoProvider(serviceLocator->Get<IGiftInfoProvider>()),
    _giftSpriteProvider(serviceLocator->Get<IGiftSpriteProvider>()),
    _timingManager(serviceLocator->Get<ITimingManager>()), _profileService(serviceLocator->Get<IProfileService>()),
    _friendsManager(serviceLocator->Get<IFriendsManager>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()), _user(serviceLocator->Get<UserModel>()),
    _activeGameModel(serviceLocator->Get<ActiveGameModel>()), _infoBarModel(serviceLocator->Get<InfoBarModel>()),
    _gameServerRequestService(serviceLocator->Get<IRequestService>()),
    _trackService(serviceLocator->Get<ITrackService>()),
    _localTrackingService(serviceLocator->Get<ILocalTrackingService>()),
    _loading(serviceLocator->Get<ILoadingController>())
{
    ViewName = Core::ViewName::ProfileView;
    // Holds the locator by handle for the reason given above and locks it at each call. Once the
    // locator is gone the factory returns null, and the report section then sends nothing.
    _makeReports =
        [locator = Handle<ServiceLocator>(serviceLocator)](
            std::optional<std::vector<ReportData>> reports,
            std::optional<std::vector<DSAReportEvent::Complaint>> complaints) -> std::shared_ptr<QueueableEvent<>> {
        const auto live = locator.Lock();
        return live ? New<MultipleReportsEvent>(FeedbackServices::FromLocator(*live), std::move(reports),
                                                std::move(complaints))
                    : nullptr;
    };
    _profileViewDataBuilder = std::make_shared<ProfileViewDataBuilder>(serviceLocator->Get<IFacebookService>(),
                                                                       _friendsManager, _activeGameModel, _user);
}

UserProfileController::~UserProfileController() = default;

Task<std::optional<ViewData>> UserProfileController::LoadView()
{
    // Without open data there is no profile to show, so no view is requested.
    if (!ControllerOpenData)
        co_return std::nullopt;
    _userProfileOpenData = ControllerOpenData;
    const ViewData data = co_await ViewGenerator->GetViewFromTop<IUserProfileView>(Core::ViewName::ProfileView);
    // Checked again because the open data may have been dropped while the coroutine was suspended;
    // the view is then returned without a profile, and OnViewLoaded leaves it alone.
    if (!_userProfileOpenData)
        co_return data;
    _currentProfile = _userProfileOpenData->Profile;
    // Opening on the gift tab selects the gift build type, and every other tab the classic one.
    // OnViewLoaded reads the type back to decide whether to track the opening.
    _currentProfileViewData = _profileViewDataBuilder->Build(
        *_currentProfile, _userProfileOpenData->TabName == ProfileTab::SendGift ? ProfileDataBuildType::Gift
                                                                                : ProfileDataBuildType::Classic);
    if (const auto view = As<IUserProfileView>(data.View.Lock()))
        view->SetListener(Handle<IUserProfileListener>(this));
    co_return data;
}

// The order matters: the view is filled first, then the sections are created, and the tab to open
// on is selected at the end.
void UserProfileController::OnViewLoaded()
{
    const auto view = ViewAs<IUserProfileView>();
    if (!view || !_currentProfile || !_userProfileOpenData)
        return;
    // Lets the popup close itself once the user's own gift has gone out.
    if (_activeGameModel)
        WhileLoaded.Add(_activeGameModel->OnGiftSent, this, &UserProfileController::OnGiftSent);
    if (_friendsManager)
        WhileLoaded.Add(_friendsManager->OnFriendListUpdated(), this,
                        [this](const FriendList&) { OnFriendListUpdated(); });
    // The opening is tracked with an empty family for the classic type only; a popup opened for
    // sending a gift is not counted here.
    if (_profileViewDataBuilder->BuildType() == ProfileDataBuildType::Classic)
        Track(OwnOrOthers(), "");
    view->Fill(_currentProfileViewData);

    _allSections[ProfileTab::Statics] =
        New<StatisticsSectionController>(SectionView<IStatisticProfileSectionView>(*view, ProfileSection::Statistics));
    _allSections[ProfileTab::Missions] =
        New<AchievementsSectionController>(SectionView<IAchievementSectionView>(*view, ProfileSection::Achievements),
                                           _achievementInfoProvider, _achievementSpriteProvider);
    _allSections[ProfileTab::Level] =
        New<LevelSectionController>(SectionView<ILevelProfileSectionView>(*view, ProfileSection::Level));
    // Gifts can be sent only at a table, so elsewhere the tab has no section and EffectiveTab
    // falls back to the statistics.
    if (_user && _user->CurrentContext == ContextType::Game) {
        const auto gifts =
            New<GiftsSectionController>(SectionView<IGiftSectionView>(*view, ProfileSection::Gifts),
                                        GiftsSectionController::Services{.Gifts = _giftInfoProvider,
                                                                         .Sprites = _giftSpriteProvider,
                                                                         .User = _user,
                                                                         .ActiveGame = _activeGameModel,
                                                                         .Requests = _gameServerRequestService,
                                                                         .Track = _trackService,
                                                                         .LocalTracking = _localTrackingService,
                                                                         .Timing = _timingManager});
        // Start makes the subscriptions and must run once, before the section is shown.
        gifts->Start();
        _allSections[ProfileTab::SendGift] = gifts;
    }
    // Users cannot report themselves, so their own profile gets no report section.
    if (!_currentProfileViewData.IsMe)
        _allSections[ProfileTab::Report] =
            New<ReportSectionController>(SectionView<IReportProfileSectionView>(*view, ProfileSection::Report),
                                         ReportSectionController::Services{.ActiveGame = _activeGameModel,
                                                                           .User = _user,
                                                                           .Popups = _basicPopupManager,
                                                                           .Loading = _loading,
                                                                           .MakeSend = _makeReports});
    // Comes last, so that the sections exist by the time a tab selection reaches
    // OnTabButtonSelected.
    view->SetSectionActive(_userProfileOpenData->TabName);
}

// Replaces a tab that cannot be shown with the statistics, the one section that needs no condition
// and serves as the fallback for all the checks.
ProfileTab UserProfileController::EffectiveTab(ProfileTab tab) const
{
    // The level tab needs the user's own profile with its experience data: another player's
    // profile, or an own one without that data, shows the statistics instead.
    if (tab == ProfileTab::Level && !(_currentProfile && _currentProfile->IsMe && _currentProfile->ExperienceInfo))
        return ProfileTab::Statics;
    if (tab == ProfileTab::SendGift && !_currentProfileViewData.IsSendGiftButtonInteractable())
        return ProfileTab::Statics;
    // Catches tabs without a section, such as the gift tab outside a game, and values that match
    // no tab at all.
    if (!_allSections.contains(tab))
        return ProfileTab::Statics;
    return tab;
}

void UserProfileController::OnTabButtonSelected(int index, const std::string& tabName)
{
    if (!_currentProfile || !_userProfileOpenData)
        return;
    // The index is taken as the enum value, so the view's tab numbering must match ProfileTab.
    const ProfileTab tab = EffectiveTab(static_cast<ProfileTab>(index));
    // The others are cleared before the chosen one is shown, so two sections are never left active
    // together. The chosen section is not cleared when its tab is pressed again; Show simply runs
    // once more.
    for (const auto& [other, section] : _allSections)
        if (other != tab && section)
            section->Clear();
    _shownTab = tab;
    // The lookup can fail even for the statistics, when no sections have been created yet or they
    // have already been released.
    if (const auto found = _allSections.find(tab); found != _allSections.end() && found->second)
        found->second->Show(*_currentProfile, *_userProfileOpenData, _currentProfileViewData);
    // Tracks the name of the tab that was pressed, even when EffectiveTab chose another one to
    // show.
    Track(OwnOrOthers(), tabName);
    if (tabName == GiftTabName)
        AlertPermanentGift();
}

// Warns in the info bar that the shown player already wears a permanent gift.
void UserProfileController::AlertPermanentGift()
{
    if (!_activeGameModel || !_infoBarModel || !_currentProfile)
        return;
    const TablePlayerPtr shown = _activeGameModel->GetPlayerFromUserId(std::to_string(_currentProfile->Uid));
    const bool isMe = _user && _user->UserId && *_user->UserId == std::to_string(_currentProfile->Uid);
    // No warning for a player who is not at the table, for the user, or for a player with no gift
    // or one of another category.
    if (!shown || isMe || !shown->CurrentGift || shown->CurrentGift->Category != GiftCategory::Permanent)
        return;
    _infoBarModel->AddMessage(Util::Localized("permanent_gift_alert"));
    // The second message compares the user's chips with the price of the gift being worn. At a
    // price of 500, a user with 300 chips gets both messages, and one with exactly 500 only the
    // first.
    if (_user && _user->Chips() < shown->CurrentGift->Price)
        _infoBarModel->AddMessage(Util::Localized("gift_alert_not_enough"));
}

// Goes by the last uid requested from the profile service, not by _currentProfile. If the service,
// the user or the user's id is missing, the answer is "others".
std::string UserProfileController::OwnOrOthers() const
{
    const bool own = _profileService && _user && _user->UserId &&
                     std::to_string(_profileService->LastRequestedUid()) == *_user->UserId;
    return own ? "own" : "others";
}

// Sends one click event; a missing user or parent path leaves its field empty rather than dropping
// the event.
void UserProfileController::Track(std::string className, std::string family) const
{
    if (!_trackService)
        return;
    _trackService->Track({.Counter = "click",
                          .Kingdom = _localTrackingService ? _localTrackingService->GetParentPath().value_or("") : "",
                          .Phylum = "profile",
                          .Class = std::move(className),
                          .Family = std::move(family),
                          .Genus = _user ? _user->Genus() : ""});
}

// One button serves both directions: for a friend it asks whether to remove them, for anyone else
// it sends a request at once.
void UserProfileController::OnAddFriendPressed()
{
    if (!_currentProfile || !_friendsManager)
        return;
    // Copied so that the popup's action still names this player if _currentProfile is reset before
    // the user answers.
    const std::int64_t uid = _currentProfile->Uid;
    if (_friendsManager->IsMyFriend(uid)) {
        if (!_basicPopupManager)
            return;
        // Removal waits for the right button. The left one puts the friend button back to its
        // state for a friend, as nothing has changed.
        auto popup =
            BasicPopupModel::Builder()
                .SetMessage(Util::Localized("remove_friend"))
                .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                 .ButtonAction = Weak(this, [this, uid] { RemoveFriend(uid); }),
                                                 .IsDisposableOnAction = true})
                .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close,
                                                .ButtonAction = Weak(this,
                                                                     [this] {
                                                                         if (const auto view =
                                                                                 ViewAs<IUserProfileView>())
                                                                             view->UpdateFriendButtonState(true, true);
                                                                     }),
                                                .IsDisposableOnAction = true})
                .WithOnTop()
                .Build();
        _basicPopupManager->CreateBasicPopup(std::move(popup), false);
        return;
    }
    Track("others", "add_friend");
    if (_gameServerRequestService)
        _gameServerRequestService->SendAddFriend(uid);
    // Runs after the request so that the friends manager knows about it; OnFriendListUpdated later
    // asks the manager whether another request is allowed.
    _friendsManager->UpdateAddRequestControl(uid);
}

// Reached only through the confirmation popup. It does not touch the friend button, which follows
// when the friend list update arrives.
void UserProfileController::RemoveFriend(std::int64_t uid)
{
    if (_gameServerRequestService)
        _gameServerRequestService->SendRemoveFriend(uid);
    Track("others", "remove_friend");
}

// Handles blocking and unblocking alike: the friends manager stores the new status first, then the
// sections are told.
void UserProfileController::OnBlockUserPressed(bool isBlocked)
{
    if (!_currentProfile)
        return;
    Track("others", isBlocked ? "block" : "unblock");
    if (_friendsManager)
        _friendsManager->UpdateBlockStatus(std::to_string(_currentProfile->Uid), isBlocked);
    // Sections that are not on screen are told as well, so none of them depends on which tab was
    // open.
    for (const auto& [tab, section] : _allSections)
        if (section)
            section->OnUserBlocked(isBlocked);
}

// Reads both flags afresh from the friends manager instead of using the list passed with the
// event, since only the shown player matters.
void UserProfileController::OnFriendListUpdated()
{
    if (!_currentProfile || !_friendsManager)
        return;
    const std::int64_t uid = _currentProfile->Uid;
    if (const auto view = ViewAs<IUserProfileView>())
        view->UpdateFriendButtonState(_friendsManager->IsMyFriend(uid), _friendsManager->IsAddRequestAllowed(uid));
}

// Reacts only to gifts from the user: those sent by other players, or without a sender, leave the
// popup open. The receiver does not matter.
void UserProfileController::OnGiftSent(const TablePlayerPtr& sender, const TablePlayerPtr& /*receiver*/)
{
    // Closed through the context, as the close button does: a popup that only hid itself would stay on the context's
    // list of open screens and keep the table under it from being drawn.
    if (sender && _user && _user->UserId && sender->UserIdText() == *_user->UserId && IsActive())
        if (const auto context = Context.Lock())
            context->Close<IUserProfileController>();
}

// Hides nothing itself; the context does the closing.
void UserProfileController::OnBackButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Close<IUserProfileController>();
}

// Releases the sections and forgets the profile. Both happen as unloading starts, so a late press
// or friend list update finds no profile and returns early.
void UserProfileController::OnViewUnloadStarted()
{
    // The map is emptied before the loop, so a call that comes back into the controller during
    // Clear or Dispose finds no sections and cannot disturb the iteration.
    for (const auto& [tab, section] : std::exchange(_allSections, {}))
        if (section) {
            // Clear comes first, while the section still has what it needs to reset its view;
            // Dispose then drops what it was following, such as the gift section's subscriptions
            // and pending wait.
            section->Clear();
            section->Dispose();
        }
    _currentProfile.reset();
}

} // namespace Quadrel::Core
