/*
 * Declares the builder that gathers a profile's view data from the social, user and game models.
 * It keeps no profile between calls, only the build type of the latest one.
 */
#pragma once

#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/Service/Profile/UserProfile.h"

#include <memory>

namespace Quadrel::Core {

class ActiveGameModel;
class IFacebookService;
class IFriendsManager;
class UserModel;

/// Builds the view data of one profile from the relations that hold now. One per profile popup.
class ProfileViewDataBuilder
{
public:
    // Passed as both width and height of the profile picture.
    static constexpr int PictureSize = 128;

    ProfileViewDataBuilder(std::shared_ptr<IFacebookService> facebookService,
                           std::shared_ptr<IFriendsManager> friendsManager,
                           std::shared_ptr<ActiveGameModel> activeGameModel, std::shared_ptr<UserModel> userModel);

    // The type given to the latest Build, or Classic before the first.
    ProfileDataBuildType BuildType() const { return _buildType; }
    // Takes the type on each call, stores it for BuildType and sets IsGift from it.
    ProfileViewData Build(const UserProfile& profile, ProfileDataBuildType buildType);

private:
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IFriendsManager> _friendsManager;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<UserModel> _userModel;
    ProfileDataBuildType _buildType = ProfileDataBuildType::Classic;
};

} // namespace Quadrel::Core
