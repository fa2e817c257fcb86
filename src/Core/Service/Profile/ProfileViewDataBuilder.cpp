/*
 * Turns a user profile into the texts and flags the profile popup shows. Build copies and formats
 * the profile's own fields, then asks the friends manager, the user model and the active game how
 * that user stands to the local one. Each of these sources may be null, and its flags then stay
 * false.
 */
#include "Core/Service/Profile/ProfileViewDataBuilder.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/Service/Profile/UserProfile.h"
#include "Core/Utils/Util.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

ProfileViewDataBuilder::ProfileViewDataBuilder(std::shared_ptr<IFacebookService> facebookService,
                                               std::shared_ptr<IFriendsManager> friendsManager,
                                               std::shared_ptr<ActiveGameModel> activeGameModel,
                                               std::shared_ptr<UserModel> userModel) :
    _facebookService(std::move(facebookService)), _friendsManager(std::move(friendsManager)),
    _activeGameModel(std::move(activeGameModel)), _userModel(std::move(userModel))
{}

// The result is a snapshot: later changes in friendships or at the table need another call.
ProfileViewData ProfileViewDataBuilder::Build(const UserProfile& profile, ProfileDataBuildType buildType)
{
    _buildType = buildType;
    const std::string uid = std::to_string(profile.Uid);
    ProfileViewData data;
    data.UserName = profile.Name;
    data.Level = std::to_string(profile.Level);
    data.Chips = Util::NumberToString(profile.Chips);
    data.JoinDate = profile.JoinDate.ToString("dd-MM-yyyy");
    // Negative ids are bots and keep an empty picture address. Id 0 passes this test, yet does not
    // count as a Facebook user below.
    if (profile.Uid >= 0 && _facebookService)
        data.PpUrl = _facebookService->GetProfilePictureUrl(uid, PictureSize, PictureSize);
    // Without a friends manager IsAddedAllowed stays false, which disables both the add and the
    // remove button.
    if (_friendsManager) {
        data.IsBlockedUser = _friendsManager->IsBlockedUser(uid);
        data.IsUserBlockedMe = _friendsManager->IsUserBlockedMe(uid);
        data.IsMyFriend = _friendsManager->IsMyFriend(profile.Uid);
        data.IsFbFriend = _friendsManager->IsFacebookFriend(profile.Uid);
        data.IsAddedAllowed = _friendsManager->IsAddRequestAllowed(profile.Uid);
    }
    data.IsFbUser = profile.Uid > 0;
    data.AmIFacebookUser = _userModel && _userModel->IsFacebookUser();
    data.IsNotProperPlayer = false;
    // The user model holds its id as text, hence the comparison with the converted one.
    data.IsMe = _userModel && _userModel->UserId == uid;
    data.IsGift = buildType == ProfileDataBuildType::Gift;
    if (_activeGameModel) {
        const auto& game = *_activeGameModel;
        data.IsGameActive = game.IsGameActive;
        const auto player = game.GetPlayerFromUserId(uid);
        // A user who is not at the table has no player entry and so is no spectator.
        data.IsSpectator = player && player->IsSpectator();
        data.AmIInTable = game.AmIInTable();
        data.IsVuredGame = game.GameType == ActiveGameModel::GameMode::Vured;
        // Both modes count as continuous, and either one disables the send gift button.
        data.IsContinuousGame = game.GameType == ActiveGameModel::GameMode::ContinuousPlay ||
                                game.GameType == ActiveGameModel::GameMode::WatchPlay;
    }
    return data;
}

} // namespace Quadrel::Core
