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

namespace Quadrel::Core {

/// The statistics section's looks: `playedGamesText`, `gamesWonText`, `winPercentageText`.
class StatisticProfileSectionView final : public IStatisticProfileSectionView
{
public:
    explicit StatisticProfileSectionView(QQuickItem* item);

    void SetSectionActive(bool active) override { _item.SetActive(active); }
    void Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio) override;

    /// The win rate as a whole percentage, rounded to the nearest, halves to even.
    static std::string PercentText(float winRatio);
    const ProfileSectionItem& Section() const { return _item; }

private:
    ProfileSectionItem _item;
};

} // namespace Quadrel::Core
