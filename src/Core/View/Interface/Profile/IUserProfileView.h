#pragma once

#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/ProfileViewData.h"
#include "Core/Service/Profile/UserProfile.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Enum.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The sections of the profile popup, as its section views report themselves.
enum class ProfileSection { None = 0, Statistics = 1, Achievements = 2, Gifts = 3, Report = 4, Level = 5 };
QUADREL_ENUM(ProfileSection, None, Statistics, Achievements, Gifts, Report, Level)

/// The tabs of the popup's tab row, by their place in it.
enum class ProfileTab { Statics = 0, Missions = 1, SendGift = 2, Report = 3, Level = 4 };
QUADREL_ENUM(ProfileTab, Statics, Missions, SendGift, Report, Level)

/// One section of the popup: shown while its tab is selected.
class IProfileSectionView : public virtual Object
{
public:
    virtual void SetSectionActive(bool active) = 0;
};

class IStatisticProfileSectionView : public IProfileSectionView
{
public:
    /// `winRatio` from 0 to 1.
    virtual void Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio) = 0;
};

/// A VIP grade as the level section shows it: its number from 1, its name and the level-up bonus.
struct ProfileVipGrade
{
    int Grade = 0;
    std::string GradeName;
    std::int32_t LevelBonusGiftPercentage = 0;
};

class ILevelProfileSectionView : public IProfileSectionView
{
public:
    /// Fills and animates once per view; later calls do nothing.
    virtual void Fill(const UserProfile& profile) = 0;
    virtual void SetVip(const ProfileVipGrade& grade) = 0;
};

/// One row of the achievements section.
struct AchievementStatus
{
    std::int32_t UserCount = 0;
    DateTime Date;
    bool IsCompleted = false;
    bool IsInprogress = false;
    Achievement AchievementInfo;
    std::int64_t Reward = 0;
};

class IAchievementSectionView : public IProfileSectionView
{
public:
    virtual void InstantiateCells(std::map<AchievementType, std::vector<AchievementStatus>> rows,
                                  SpriteAtlasPtr atlas) = 0;
    /// Completed and total by grade.
    virtual void SetAchievementCategoryProgress(const std::map<AchievementType, std::pair<int, int>>& progress) = 0;
};

class IGiftSectionListener : public virtual Object
{
public:
    virtual void OnGiftSelected(std::int32_t giftId) = 0;
    virtual void OnGiftSectionEnabled() = 0;
};

/// What decides which gift cards can be pressed.
struct GiftCardState
{
    std::int64_t Stake = 0;
    std::int64_t Chips = 0;
    /// The gift the shown player holds at the table.
    GiftPtr CurrentGift;
    bool IsMe = false;
    bool IsWaiting = false;
};

class IGiftSectionView : public IProfileSectionView
{
public:
    virtual void SetListener(Handle<IGiftSectionListener> listener) = 0;
    virtual void SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                         SpriteAtlasPtr themeAtlas, const GiftCardState& state) = 0;
    virtual void RefreshAdapters(const GiftCardState& state) = 0;
};

/// What the report section's send button reports: the chosen reasons by their place in the list, and the texts.
struct ReportButtonPressedEventArgs
{
    std::vector<std::int32_t> Indices;
    std::string ComplaintMessage;
    std::string Mail;
};

class IReportProfileListener : public virtual Object
{
public:
    virtual void OnReportSendPressed(const ReportButtonPressedEventArgs& args) = 0;
    /// The reason list was closed, or its choice changed.
    virtual void OnDropdownDismissed() = 0;
};

/// The report section: the reasons, the complaint text, an e-mail area for the legal complaint form and send.
class IReportProfileSectionView : public IProfileSectionView
{
public:
    virtual void SetListener(Handle<IReportProfileListener> listener) = 0;
    /// Empties the form first; in the legal form several reasons may be chosen and its own notes show.
    virtual void SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa,
                                        const std::string& mail) = 0;
    virtual std::vector<std::int32_t> SelectedIndices() const = 0;
    virtual void SetEmailAreaVisible(bool visible) = 0;
    /// Empties the fields and the choice.
    virtual void ClearForm() = 0;
};

class IUserProfileListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
    virtual void OnAddFriendPressed() = 0;
    virtual void OnBlockUserPressed(bool isBlocked) = 0;
    virtual void OnTabButtonSelected(int index, const std::string& tabName) = 0;
};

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

/// Whether a gift card can be pressed: the player's own profile and anyone's take any gift; a player who holds a
/// permanent gift takes only a dearer permanent one. Nothing while a choice waits for its answer.
bool IsGiftSelectable(const Gift& gift, const GiftCardState& state);

} // namespace Quadrel::Core
