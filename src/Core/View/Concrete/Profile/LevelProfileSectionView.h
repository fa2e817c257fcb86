/*
 * Declares the view that shows the player's level, VIP grade and progress bar, filled through Fill
 * and SetVip. Its tweens are tied to an owner object passed in at construction and run until they
 * end or the view stops them.
 */
#pragma once

#include "Core/View/Concrete/Profile/ProfileSectionItem.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Platform/Tween/Tween.h"

#include <QQuickItem>

#include <vector>

namespace Quadrel::Core {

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
    // Held by reference, so the owner has to outlive the view.
    const Runtime::Object& _owner;
    bool _isSetBefore = false;
    // Handles of the sequences of the latest animation; StopAnimation empties the list.
    std::vector<Platform::TweenHandle> _sequences;
};

} // namespace Quadrel::Core
