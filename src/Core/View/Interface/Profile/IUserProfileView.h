#pragma once

#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Profile/IProfileSectionView.h"
#include "Core/View/Interface/Profile/IUserProfileListener.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"

#include <memory>

namespace Quadrel::Core {

/// The sections of the profile popup, as its section views report themselves.
enum class ProfileSection { None = 0, Statistics = 1, Achievements = 2, Gifts = 3, Report = 4, Level = 5 };
QUADREL_ENUM(ProfileSection, None, Statistics, Achievements, Gifts, Report, Level)

/// The tabs of the popup's tab row, by their place in it.
enum class ProfileTab { Statics = 0, Missions = 1, SendGift = 2, Report = 3, Level = 4 };
QUADREL_ENUM(ProfileTab, Statics, Missions, SendGift, Report, Level)

/// The profile popup: a header with the player's picture, name, chips, level and join date, a row of tab buttons
/// over the sections, and the friend and block buttons. Names come from other players and are drawn literally.
class IUserProfileView : public virtual IView
{
public:
    virtual void SetListener(Handle<IUserProfileListener> listener) = 0;
    /// Selects a tab as the player's press would, reporting it.
    virtual void SetSectionActive(ProfileTab tab) = 0;
    virtual void UpdateFriendButtonState(bool isFriend, bool isInteractable) = 0;
    virtual void Fill(const ProfileViewData& data) = 0;
    virtual std::shared_ptr<IProfileSectionView> GetProfileSectionView(ProfileSection section) = 0;
};

} // namespace Quadrel::Core
