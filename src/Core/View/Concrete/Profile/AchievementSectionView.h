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

#include <array>
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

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

} // namespace Quadrel::Core
