#pragma once

#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <array>
#include <functional>
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The part of a section's QML that the section's C++ reads and writes.
class ProfileSectionItem
{
public:
    explicit ProfileSectionItem(QQuickItem* item) : _item(item) {}

    void SetActive(bool active)
    {
        if (_item)
            _item->setVisible(active);
    }
    bool IsActive() const { return _item && _item->isVisible(); }
    QQuickItem* Part(const char* field) const;
    std::string TextOf(const char* field) const;
    void SetText(const char* field, std::string_view text) const;
    QQuickItem* Item() const { return _item; }

private:
    QPointer<QQuickItem> _item;
};

/// The statistics section's looks: `playedGamesText`, `gamesWonText`, `winPercentageText`.
class StatisticProfileSectionView final : public IStatisticProfileSectionView
{
public:
    explicit StatisticProfileSectionView(QQuickItem* item);

    void SetSectionActive(bool active) override { _item.SetActive(active); }
    void Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio) override;

    /// "%" and the percentage rounded to the nearest whole number, halves to even.
    static std::string PercentText(float winRatio);
    const ProfileSectionItem& Section() const { return _item; }

private:
    ProfileSectionItem _item;
};

/// When the level section's three animations begin and how long the bar fills, for a progress of 0 to 1.
struct LevelBarTimeline
{
    bool PlaysStart = false;
    bool PlaysEnd = false;
    TimeSpan FillDuration;
    TimeSpan EndStarDelay;
    TimeSpan BigStarDelay;

    static LevelBarTimeline For(float progress);
};

/// The level section's looks (see `ProfileLevel.qml`). It fills and animates once per view.
class LevelProfileSectionView final : public ILevelProfileSectionView
{
public:
    LevelProfileSectionView(QQuickItem* item, const Runtime::Object& owner);
    ~LevelProfileSectionView() override;

    void SetSectionActive(bool active) override;
    void Fill(const UserProfile& profile) override;
    void SetVip(const ProfileVipGrade& grade) override;

    const ProfileSectionItem& Section() const { return _item; }
    bool IsAnimating() const;

private:
    void ShowDefault(const UserProfile& profile);
    void AnimateLevelBar(float progress);
    void StopAnimation();

    ProfileSectionItem _item;
    const Runtime::Object& _owner;
    bool _isSetBefore = false;
    std::vector<Platform::TweenHandle> _sequences;
};

/// The achievements section's looks: the grade tabs `bronzeTab`, `silverTab`, `goldTab` and the card list.
class AchievementSectionView final : public IAchievementSectionView
{
public:
    AchievementSectionView(QQuickItem* item, Platform::Node& node);

    void SetSectionActive(bool active) override { _item.SetActive(active); }
    void InstantiateCells(std::map<AchievementType, std::vector<AchievementStatus>> rows,
                          SpriteAtlasPtr atlas) override;
    void SetAchievementCategoryProgress(const std::map<AchievementType, std::pair<int, int>>& progress) override;

    /// Opens a grade's list; 1 to 3, any other throws `std::out_of_range`.
    void OnTabOpened(int index);
    int OpenGrade() const { return _openGrade; }
    /// The status texts of the open list's cards.
    std::vector<std::string> ShownStatuses() const;

private:
    ProfileSectionItem _item;
    std::array<Engine::UiButton*, 3> _tabs{};
    std::map<AchievementType, std::vector<AchievementStatus>> _rows;
    SpriteAtlasPtr _atlas;
    int _openGrade = 1;
};

/// The gifts section's looks: a category tab for each of the six categories and the card grid.
class GiftSectionView final : public IGiftSectionView
{
public:
    GiftSectionView(QQuickItem* item, Platform::Node& node);

    void SetSectionActive(bool active) override;
    void SetListener(Handle<IGiftSectionListener> listener) override { _listener = std::move(listener); }
    void SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                 SpriteAtlasPtr themeAtlas, const GiftCardState& state) override;
    void RefreshAdapters(const GiftCardState& state) override;

    /// Opens a category that has priced gifts; any other changes nothing.
    void OnTabOpened(int index);
    void PressCard(int index);
    std::optional<GiftCategory> OpenCategory() const { return _open; }
    /// Whether each shown card can be pressed.
    std::vector<bool> Selectable() const;

private:
    void Configure();

    ProfileSectionItem _item;
    Handle<IGiftSectionListener> _listener;
    std::vector<std::pair<GiftCategory, Engine::UiButton*>> _tabs;
    std::map<GiftCategory, std::vector<GiftPtr>> _gifts;
    SpriteAtlasPtr _atlas;
    SpriteAtlasPtr _themeAtlas;
    GiftCardState _state;
    std::optional<GiftCategory> _open;
};

/// The report section's looks (see `ProfileReport.qml`): the reasons, chosen one at a time or, in the legal
/// complaint form, several at once; send is enabled while a reason is chosen and the complaint is not empty.
class ReportProfileSectionView final : public IReportProfileSectionView
{
public:
    ReportProfileSectionView(QQuickItem* item, Platform::Node& node);

    void SetSectionActive(bool active) override;
    void SetListener(Handle<IReportProfileListener> listener) override { _listener = std::move(listener); }
    void SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa, const std::string& mail) override;
    std::vector<std::int32_t> SelectedIndices() const override { return _selected; }
    void SetEmailAreaVisible(bool visible) override;
    void ClearForm() override;

    void PressReason(int index);
    void SetComplaint(const std::string& text);
    void PressSend();
    bool IsSendEnabled() const { return _sendEnabled; }
    bool IsEmailAreaVisible() const;

private:
    void UpdateSend();
    void ShowSelection();

    ProfileSectionItem _item;
    Handle<IReportProfileListener> _listener;
    Engine::UiButton* _send = nullptr;
    std::vector<std::int32_t> _selected;
    std::size_t _reasonCount = 0;
    bool _multiSelect = false;
    bool _sendEnabled = false;
};

} // namespace Quadrel::Core
