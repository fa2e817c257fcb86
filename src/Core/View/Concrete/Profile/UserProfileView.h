/*
 * Shows a player's profile as a popup whose tabs switch between five sections, and keeps the state
 * it needs between presses. The interface overrides bring in the listener, the data and the chosen
 * tab, and hand out the section views. The Press methods are what the attached buttons call, and
 * they can equally be called directly. The const queries read from the buttons and items rather
 * than from the stored flags, so they tell what is displayed.
 */
#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Concrete/Profile/AchievementSectionView.h"
#include "Core/View/Concrete/Profile/GiftSectionView.h"
#include "Core/View/Concrete/Profile/LevelProfileSectionView.h"
#include "Core/View/Concrete/Profile/ReportProfileSectionView.h"
#include "Core/View/Concrete/Profile/StatisticProfileSectionView.h"
#include "Core/View/Interface/ITableCover.h"
#include "Core/View/Interface/Profile/IProfileSectionView.h"
#include "Core/View/Interface/Profile/IUserProfileListener.h"
#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Core {

/// The profile popup's looks. Fields of its QML: `contentParent`, the header texts `userNameLabel`,
/// `userChipsLabel`, `userLevelLabel`, `userJoinDateLabel`, the face `profileImage`, the tab buttons
/// `statisticsTab`, `achievementsTab`, `sendGiftButton`, `reportButton`, `levelTabButton`, the buttons
/// `addFriendButton`, `blockButton`, `closeButton`, and the sections `statisticsSection`, `levelSection`,
/// `achievementsSection`, `giftsSection`.
class UserProfileView final : public AnimatedPopupMonoView, public IUserProfileView, public ITableCover
{
public:
    ~UserProfileView() override;
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;

    void SetListener(Handle<IUserProfileListener> listener) override { _listener = std::move(listener); }
    void SetSectionActive(ProfileTab tab) override;
    void UpdateFriendButtonState(bool isFriend, bool isInteractable) override;
    void Fill(const ProfileViewData& data) override;
    std::shared_ptr<IProfileSectionView> GetProfileSectionView(ProfileSection section) override;

    // Marks the tab and notifies the listener; the mark may end on the statistics tab if that
    // section is the active one afterwards.
    void PressTab(ProfileTab tab);
    void PressAddFriend();
    void PressBlock();
    void PressClose();
    bool IsTabPresent(ProfileTab tab) const;
    bool IsTabUsable(ProfileTab tab) const;
    bool IsTabFaded(ProfileTab tab) const;
    std::string FriendButtonText() const;
    bool IsFriendButtonUsable() const;
    bool IsBlockButtonPresent() const;
    std::string Header(const char* field) const;

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    // The order matters: a tab's position here has to equal its ProfileTab value, because buttons
    // are stored by position and looked up by value. A new tab also needs a larger array size here
    // and in `_tabs`.
    static constexpr std::array<std::pair<ProfileTab, const char*>, 5> TabFields{
        {{ProfileTab::Statics, "statisticsTab"},
         {ProfileTab::Missions, "achievementsTab"},
         {ProfileTab::SendGift, "sendGiftButton"},
         {ProfileTab::Report, "reportButton"},
         {ProfileTab::Level, "levelTabButton"}}};
    static std::string TabName(ProfileTab tab);
    Engine::UiButton* Tab(ProfileTab tab) const;
    void SelectTab(ProfileTab tab);
    // Recomputes the gift tab from the stored flags, for a block made while the popup is open.
    void UpdateGiftTab();
    void SetGiftTabUsable(bool usable);

    Handle<IUserProfileListener> _listener;
    // Raw pointers to buttons attached to this view's node, null until Awake.
    std::array<Engine::UiButton*, 5> _tabs{};
    Engine::UiButton* _friend = nullptr;
    Engine::UiButton* _block = nullptr;
    std::shared_ptr<StatisticProfileSectionView> _statistics;
    std::shared_ptr<LevelProfileSectionView> _level;
    std::shared_ptr<AchievementSectionView> _achievements;
    std::shared_ptr<GiftSectionView> _gifts;
    std::shared_ptr<ReportProfileSectionView> _report;
    // The row number is ignored because a single picture is requested. The face is looked up at
    // each delivery, so a popup without one simply drops the picture.
    RowPictures _picture{[this](int, const QString& source) {
        if (QQuickItem* face = OptionalField("profileImage"))
            face->setProperty("picture", source);
    }};
    bool _isBlocked = false;
    // Set by Fill alone; unlike `_isBlocked`, no press here changes it.
    bool _userBlockedMe = false;
    bool _inTableAndNotSpectator = false;
    bool _isMe = false;
};

} // namespace Quadrel::Core
