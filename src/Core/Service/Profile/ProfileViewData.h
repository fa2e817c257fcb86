#pragma once

#include "Core/Service/Profile/UserProfile.h"
#include "Runtime/Enum.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class IFriendsManager;
class UserModel;

/// Whether the profile popup opens on its gift tab.
enum class ProfileDataBuildType { Classic = 0, Gift = 1 };
QUADREL_ENUM(ProfileDataBuildType, Classic, Gift)

/// What the profile popup and its sections show of one profile, with the relations that decide its buttons.
struct ProfileViewData
{
    std::string UserName;
    std::string Level;
    std::string Chips;
    std::string JoinDate;
    /// Empty for negative ids.
    std::string PpUrl;
    bool IsBlockedUser = false;
    bool IsUserBlockedMe = false;
    bool IsMyFriend = false;
    bool IsFbUser = false;
    bool IsFbFriend = false;
    bool AmIFacebookUser = false;
    bool IsNotProperPlayer = false;
    bool IsMe = false;
    bool IsGameActive = false;
    bool IsSpectator = false;
    bool IsGift = false;
    bool AmIInTable = false;
    bool IsVuredGame = false;
    bool IsAddedAllowed = false;
    bool IsContinuousGame = false;

    bool CanISendGift() const { return AmIInTable && !IsBlockedUser && !IsUserBlockedMe; }
    /// A social-network friend can be neither added nor removed here.
    bool IsAddFriendButtonInteractable() const { return !IsMe && !IsFbFriend && !IsMyFriend && IsAddedAllowed; }
    bool IsRemoveButtonInteractable() const { return !IsMe && !IsFbFriend && IsMyFriend && IsAddedAllowed; }
    /// Gifts go only from a seated player at an ordinary table.
    bool IsSendGiftButtonInteractable() const
    {
        return AmIInTable && !IsBlockedUser && !IsUserBlockedMe && !IsSpectator && !IsVuredGame && !IsContinuousGame;
    }
};

/// Builds the view data of one profile from the relations that hold now. One per profile popup.
class ProfileViewDataBuilder
{
public:
    static constexpr int PictureSize = 128;

    ProfileViewDataBuilder(std::shared_ptr<IFacebookService> facebookService,
                           std::shared_ptr<IFriendsManager> friendsManager,
                           std::shared_ptr<ActiveGameModel> activeGameModel, std::shared_ptr<UserModel> userModel);

    ProfileDataBuildType BuildType() const { return _buildType; }
    ProfileViewData Build(const UserProfile& profile, ProfileDataBuildType buildType);

private:
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IFriendsManager> _friendsManager;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<UserModel> _userModel;
    ProfileDataBuildType _buildType = ProfileDataBuildType::Classic;
};

} // namespace Quadrel::Core
