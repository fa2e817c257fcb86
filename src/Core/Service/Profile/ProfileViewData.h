#pragma once

#include "Runtime/Enum.h"

#include <string>

namespace Quadrel::Core {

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
    /// A social-network friend can be neither added nor removed here, and a bot (a negative id) never added.
    bool IsAddFriendButtonInteractable() const
    {
        return IsFbUser && !IsMe && !IsFbFriend && !IsMyFriend && IsAddedAllowed;
    }
    bool IsRemoveButtonInteractable() const { return !IsMe && !IsFbFriend && IsMyFriend && IsAddedAllowed; }
    /// Gifts go only from a seated player at an ordinary table.
    bool IsSendGiftButtonInteractable() const
    {
        return AmIInTable && !IsBlockedUser && !IsUserBlockedMe && !IsSpectator && !IsVuredGame && !IsContinuousGame;
    }
};

} // namespace Quadrel::Core
