/*
 * Shows achievements by grade: a click on one of the tabs rebuilds the card list from rows kept in
 * memory. Rows and atlas arrive through InstantiateCells, which stores them and opens grade 1. A
 * tab click goes through OnTabOpened too, which builds one map per row and hands the list to the
 * QML card model. Tab labels are updated separately and need no rows.
 */
#include "Core/View/Concrete/Profile/AchievementSectionView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Profile/ProfileCards.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <stdexcept>

namespace Quadrel::Core {

namespace {

using namespace ProfileCards;

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

AchievementSectionView::AchievementSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    // Array position gives the grade: position 0 is grade 1, and the label table and the selected
    // marks rely on the same order. A tab the QML does not expose leaves a null entry, which later
    // loops skip.
    static constexpr std::array<const char*, 3> tabs{"bronzeTab", "silverTab", "goldTab"};
    for (std::size_t index = 0; index < tabs.size(); ++index)
        if (QQuickItem* tab = _item.Part(tabs[index])) {
            _tabs[index] = &Engine::UiButton::Attach(node, *tab);
            _tabs[index]->AddOnClickListener([this, grade = static_cast<int>(index) + 1] { OnTabOpened(grade); });
        }
    if (QQuickItem* section = _item.Item())
        section->setProperty("emptyText", Q(Util::Localized("achievement_empty")));
    SetAchievementCategoryProgress({});
}

void AchievementSectionView::InstantiateCells(std::map<AchievementType, std::vector<AchievementStatus>> rows,
                                              SpriteAtlasPtr atlas)
{
    // Both must be stored before OnTabOpened runs, since it reads them to build the cards.
    _rows = std::move(rows);
    _atlas = std::move(atlas);
    OnTabOpened(1);
}

void AchievementSectionView::SetAchievementCategoryProgress(
    const std::map<AchievementType, std::pair<int, int>>& progress)
{
    static constexpr std::array<std::pair<AchievementType, const char*>, 3> names{
        {{AchievementType::Bronze, "achievement_category_bronz"},
         {AchievementType::Silver, "achievement_category_silver"},
         {AchievementType::Gold, "achievement_category_gold"}}};
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!_tabs[index])
            continue;
        const auto found = progress.find(names[index].first);
        // With 3 of 10 the label is the localized name followed by 3/10; a grade missing from the
        // map shows the name alone.
        const std::string label = found == progress.end()
                                      ? Util::Localized(names[index].second)
                                      : Runtime::Format("{0} {1}/{2}", Util::Localized(names[index].second),
                                                        found->second.first, found->second.second);
        _tabs[index]->Item()->setProperty("text", Q(label));
    }
}

void AchievementSectionView::OnTabOpened(int index)
{
    // Checked before anything changes, so a rejected grade leaves the open list as it was.
    if (index < 1 || index > 3)
        throw std::out_of_range("No achievement grade " + std::to_string(index));
    _openGrade = index;
    for (std::size_t tab = 0; tab < _tabs.size(); ++tab)
        if (_tabs[tab])
            _tabs[tab]->Item()->setProperty("selected", static_cast<int>(tab) + 1 == index);
    QVariantList cards;
    if (const auto rows = _rows.find(static_cast<AchievementType>(index)); rows != _rows.end())
        for (const AchievementStatus& row : rows->second) {
            const Achievement& info = row.AchievementInfo;
            const std::optional<Sprite> picture = _atlas ? _atlas->GetSprite(info.ImageName) : std::nullopt;
            QVariantMap card;
            card["title"] = Q(Util::Localized("achievement_" + std::to_string(info.Id) + "_title"));
            card["description"] = Q(Util::Localized("achievement_" + std::to_string(info.Id) + "_description"));
            // A completed row shows the limit on both sides whatever its count: limit 10 gives
            // 10/10, while an unfinished count of 3 gives 3/10.
            card["status"] = Q(Runtime::Format("{0}/{1}", row.IsCompleted ? info.Limit : row.UserCount, info.Limit));
            card["reward"] = Q(Util::ChipFormat(row.Reward));
            card["picture"] = picture ? Q(picture->Reference) : QString();
            card["done"] = row.IsCompleted;
            card["started"] = row.IsInprogress;
            cards.push_back(card);
        }
    SetCards(_item.Item(), cards);
}

std::vector<std::string> AchievementSectionView::ShownStatuses() const
{
    // Read back from the QML model rather than from the stored rows, so it reports what the cards
    // really hold.
    std::vector<std::string> statuses;
    for (int index = 0; index < CardCount(_item.Item()); ++index)
        statuses.push_back(CardAt(_item.Item(), index)["status"].toString().toStdString());
    return statuses;
}

} // namespace Quadrel::Core
