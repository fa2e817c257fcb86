/*
 * Shows game counts and the win rate as formatted text in the section's QML. The captions are set
 * once at construction, and each `Fill` overwrites the three values without keeping the numbers.
 */
#include "Core/View/Concrete/Profile/StatisticProfileSectionView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

StatisticProfileSectionView::StatisticProfileSectionView(QQuickItem* item) : _item(item)
{
    if (QQuickItem* section = _item.Item()) {
        section->setProperty("playedCaption", Q(Util::Localized("profile_games_played")));
        section->setProperty("wonCaption", Q(Util::Localized("profile_games_won")));
        section->setProperty("percentCaption", Q(Util::Localized("profile_win_rate")));
    }
}

// Takes a fraction, not a percentage: 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes
// 37.5 and rounds to 38. Nothing is clamped, so 1.5 gives 150.
std::string StatisticProfileSectionView::PercentText(float winRatio)
{
    // Rounding to nearest uses the even neighbour for halves.
    return Util::Percent(static_cast<std::int64_t>(std::nearbyint(winRatio * 100.0F)));
}

// The ratio is shown as passed, not worked out from the two counts.
void StatisticProfileSectionView::Fill(std::int64_t playedGameAmount, std::int64_t wonGameAmount, float winRatio)
{
    _item.SetText("playedGamesText", Util::NumberToString(playedGameAmount));
    _item.SetText("gamesWonText", Util::NumberToString(wonGameAmount));
    _item.SetText("winPercentageText", PercentText(winRatio));
}

} // namespace Quadrel::Core
