/*
 * Writes a ranked list into a QML model that the root item names by property, going through the
 * root's own `clearList` and `appendTo` functions. It keeps no state between calls, so each fill
 * replaces the whole model.
 */
#include "Core/View/Concrete/Leaderboard/Top25Rows.h"

#include "Core/Utils/Util.h"

#include <QQuickItem>
#include <QVariantMap>

namespace Quadrel::Core {

std::string Top25ListTitle(Top100LeaderboardType type)
{
    switch (type) {
    case Top100LeaderboardType::Chip: return Util::Localized("top100_most_chip_winner");
    case Top100LeaderboardType::Safe: return Util::Localized("top100_most_safe_winner");
    case Top100LeaderboardType::Vedozo: break;
    }
    return Util::Localized("top100_most_tournament_winner");
}

int Top25RankTier(int rank)
{
    if (rank <= 3)
        return 0;
    // Each test relies on the ones before it: rank 4 is the first to reach this line, and rank 101
    // goes on to the next.
    if (rank <= 100)
        return 1;
    if (rank <= 1'000)
        return 2;
    return rank <= 3'000 ? 3 : 4;
}

void FillTop25Rows(QQuickItem& root, const char* model, Top100LeaderboardType type, const Top25List& list,
                   const std::string& myUserId)
{
    QObject* rows = root.property(model).value<QObject*>();
    if (!rows)
        return;
    // Clearing comes before the test for a missing list, so that such a list leaves the model
    // empty instead of showing old rows.
    QMetaObject::invokeMethod(&root, "clearList", Q_ARG(QVariant, QVariant::fromValue(rows)));
    if (!list)
        return;
    bool ownFound = false;
    for (const Top25ItemModel& item : *list) {
        // Marks at most one row, the first whose id matches; `ownFound` rules out later ones.
        const bool own = !ownFound && !myUserId.empty() && std::to_string(item.UserId) == myUserId;
        ownFound = ownFound || own;
        QVariantMap row;
        row["rank"] = item.Rank;
        row["tier"] = Top25RankTier(item.Rank);
        row["name"] = QString::fromStdString(item.Name.value_or(""));
        // Chips alone get the short format; the other two kinds share `NumberToString`.
        row["score"] = QString::fromStdString(type == Top100LeaderboardType::Chip ? Util::ChipFormat(item.Score)
                                                                                  : Util::NumberToString(item.Score));
        row["own"] = own;
        QMetaObject::invokeMethod(&root, "appendTo", Q_ARG(QVariant, QVariant::fromValue(rows)), Q_ARG(QVariant, row));
    }
}

} // namespace Quadrel::Core
