/*
 * Fills one ranked list and keeps the player's own row in view by pinning a copy of it to an edge.
 * `Fill` rebuilds the rows, notes the own row's index and rank, and ends in `UpdatePinnedRows`,
 * which compares that row's place with the list's window. `OnMoved` lets the holder repeat that
 * comparison as the list moves. `_ranks` runs parallel to the rows of the QML model, so both are
 * cleared and extended together.
 */
#include "Core/View/Concrete/Leaderboard/Top25Panel.h"

#include "Core/Utils/Util.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

/// How far a row may stand past a pinned row's edge, in units, and still count as in sight.
constexpr double Tolerance = 0.5;

QString Initial(const std::string& name)
{
    return QString::fromStdString(name).left(1).toUpper();
}

/// A row's values as the looks' rows take them.
QVariantMap RowValues(Top100LeaderboardType type, const Top25ItemModel& item, bool own)
{
    // A missing name becomes an empty one, which also leaves the initial empty.
    const std::string name = item.Name.value_or("");
    QVariantMap row;
    row["rank"] = item.Rank;
    row["tier"] = Top25RankTier(item.Rank);
    row["name"] = QString::fromStdString(name);
    row["score"] = QString::fromStdString(Top25ScoreText(type, item.Score));
    row["scoreIcon"] = Top25ScoreIcon(type);
    // Starts empty; the address goes to `_pictures` in `Fill`, whose callback sets the picture by
    // row.
    row["picture"] = QString();
    row["initial"] = Initial(name);
    row["own"] = own;
    return row;
}

} // namespace

std::string Top25ListTitle(Top100LeaderboardType type)
{
    switch (type) {
    case Top100LeaderboardType::Chip: return Util::Localized("top100_most_chip_winner");
    case Top100LeaderboardType::Safe: return Util::Localized("top100_most_safe_winner");
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case Top100LeaderboardType::Vedozo: break;
    }
    return Util::Localized("top100_most_tournament_winner");
}

// The upper bounds are inclusive: 100 gives tier 1, 101 gives 2, 3000 gives 3 and 3001 gives 4. A
// rank of 0 or less also lands in tier 0.
int Top25RankTier(int rank)
{
    if (rank <= 3)
        return 0;
    if (rank <= 100)
        return 1;
    if (rank <= 1'000)
        return 2;
    return rank <= 3'000 ? 3 : 4;
}

int Top25ScoreIcon(Top100LeaderboardType type)
{
    switch (type) {
    case Top100LeaderboardType::Chip: return 5;
    case Top100LeaderboardType::Safe: return 6;
    case Top100LeaderboardType::Vedozo: break;
    }
    return 11;
}

std::string Top25ScoreText(Top100LeaderboardType type, std::int64_t score)
{
    switch (type) {
    case Top100LeaderboardType::Chip: return Util::ChipFormat(score);
    case Top100LeaderboardType::Safe: return std::to_string(score);
    case Top100LeaderboardType::Vedozo: break;
    }
    return Util::NumberToString(score);
}

// Both callbacks test `_panel`, which turns null once the item is destroyed. The pinned one
// ignores the row number, as there is a single pinned picture.
Top25Panel::Top25Panel(QQuickItem& panel) :
    _panel(&panel), _pictures([this](int row, const QString& source) {
        if (_panel)
            QMetaObject::invokeMethod(_panel, "setPicture", Q_ARG(QVariant, row), Q_ARG(QVariant, source));
    }),
    _pinnedPicture([this](int, const QString& source) {
        if (_panel)
            QMetaObject::invokeMethod(_panel, "setPinnedPicture", Q_ARG(QVariant, source));
    })
{}

QQuickItem* Top25Panel::Part(const char* name) const
{
    return _panel ? _panel->property(name).value<QQuickItem*>() : nullptr;
}

QQuickItem* Top25Panel::List() const
{
    return Part("list");
}

// The height is watched as well because a resize moves the window's lower edge, and so what is cut
// off, without any scrolling.
void Top25Panel::OnMoved(const std::function<void()>& action)
{
    QQuickItem* list = List();
    if (!list)
        return;
    Engine::SignalRelay::Connect(*list, SIGNAL(contentYChanged()), action);
    Engine::SignalRelay::Connect(*list, SIGNAL(heightChanged()), action);
}

void Top25Panel::Fill(Top100LeaderboardType type, const Top25List& list, const std::string& myUserId)
{
    if (!_panel)
        return;
    if (QQuickItem* title = Part("title"))
        Platform::SetPlainText(*title, Top25ListTitle(type));
    if (QQuickItem* empty = Part("empty"))
        Platform::SetPlainText(*empty, Util::Localized("top100_empty_list"));
    if (QQuickItem* icon = Part("icon"))
        icon->setProperty("source", QString("image://sprites/icons/%1").arg(Top25ScoreIcon(type)));
    // Pictures go by row index and the new rows count from 0 again, so the old ones are cleared
    // along with the rows.
    _pictures.Clear();
    _pinnedPicture.Clear();
    QMetaObject::invokeMethod(_panel, "clearRows");
    _ranks.clear();
    _ownIndex = _ownRank = -1;
    if (list) {
        for (const Top25ItemModel& item : *list) {
            // Taken before the rank is pushed, so it equals the position of the row about to be
            // appended.
            const int index = static_cast<int>(_ranks.size());
            // Only the first match counts, since `_ownIndex` is no longer negative after it. An
            // empty user id matches no row.
            const bool own = _ownIndex < 0 && !myUserId.empty() && std::to_string(item.UserId) == myUserId;
            if (own) {
                _ownIndex = index;
                _ownRank = item.Rank;
                QMetaObject::invokeMethod(_panel, "setPinned", Q_ARG(QVariant, RowValues(type, item, true)));
            }
            QMetaObject::invokeMethod(_panel, "appendRow", Q_ARG(QVariant, RowValues(type, item, own)));
            _ranks.push_back(item.Rank);
            _pictures.Set(index, item.ProfileUrl);
            if (own)
                _pinnedPicture.Set(0, item.ProfileUrl);
        }
    }
    // The top of a Qt list view is at `originY`, which need not be 0.
    if (QQuickItem* view = List())
        view->setProperty("contentY", view->property("originY"));
    // Needed even after the jump to the top: if `contentY` already had that value no change is
    // signalled, yet the rows are new.
    UpdatePinnedRows();
}

void Top25Panel::UpdatePinnedRows()
{
    QQuickItem* list = List();
    QQuickItem* header = Part("header");
    QQuickItem* footer = Part("footer");
    if (!list || !header || !footer)
        return;
    bool showHeader = false;
    bool showFooter = false;
    if (_ownIndex >= 0 && !_ranks.empty()) {
        const double pitch = _panel->property("rowPitch").toDouble();
        const double rowHeight = _panel->property("rowHeight").toDouble();
        const double scrolled = list->property("contentY").toDouble() - list->property("originY").toDouble();
        // Where the own row stands in the list's window, and where the pinned rows lie over it.
        const double top = _ownIndex * pitch - scrolled;
        // With a pitch of 50, a row height of 48, own index 10 and 200 scrolled, the row spans 300
        // to 348 in the window.
        const double bottom = top + rowHeight;
        // Mapped into the list's own coordinates, which do not scroll with its content, so that
        // they compare directly with `top` and `bottom`.
        const double headerTop = header->mapToItem(list, QPointF(0, 0)).y();
        const double footerBottom = footer->mapToItem(list, QPointF(0, footer->height())).y();
        // At least part of the row is in sight, so a pinned copy shows only where an edge cuts it.
        // A row from 300 to 348 in a window 320 high, with the footer ending at 320, shows the
        // footer since 348 exceeds 320.5.
        if (bottom > 0 && top < list->height()) {
            showFooter = bottom > footerBottom + Tolerance;
            showHeader = top < headerTop - Tolerance;
        } else if (pitch > 0) {
            // The row is wholly out of sight, so its rank is compared with that of the first row
            // in the window, which relies on ranks growing down the list. At 730 scrolled and a
            // pitch of 50 that is row 14; if its rank is 15 and the own rank 4, the header shows.
            // The clamp keeps the index valid when the list is dragged past either end.
            const auto first =
                std::clamp(static_cast<int>(std::floor(scrolled / pitch)), 0, static_cast<int>(_ranks.size()) - 1);
            const int firstRank = _ranks[static_cast<std::size_t>(first)];
            showHeader = _ownRank < firstRank;
            showFooter = _ownRank > firstRank;
        }
    }
    _headerShown = showHeader;
    _footerShown = showFooter;
    header->setVisible(showHeader);
    footer->setVisible(showFooter);
}

} // namespace Quadrel::Core
