#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Leaderboard/WeeklyTop25Model.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <string>

namespace Quadrel::Core {

/// The kinds of weekly list, by the number their titles and score icons go by.
enum class Top100LeaderboardType { Vedozo = 0, Safe = 1, Chip = 2 };

/// The localised title of a kind of weekly list.
std::string Top25ListTitle(Top100LeaderboardType type);

/// The frame a rank earns: 0 the podium, 1 the top hundred, 2 the top thousand, 3 the top three thousand, 4 the rest.
int Top25RankTier(int rank);

/// The icon of the "icons" sheet that stands before a row's score: chips, safes or tournaments.
int Top25ScoreIcon(Top100LeaderboardType type);
/// A row's score as shown: chips in the short format, safes in plain digits, tournaments with digit groups.
std::string Top25ScoreText(Top100LeaderboardType type, std::int64_t score);

/// One weekly list on the screen (a `Top25List` of the looks): title and icon, the ranked rows with their players'
/// pictures, and the player's own row pinned above or below the list while its row is out of sight or cut at an
/// edge. The view that holds it calls `UpdatePinnedRows` whenever the list scrolls.
class Top25Panel final
{
public:
    explicit Top25Panel(QQuickItem& panel);

    /// Names go in as plain values; the first row whose id is `myUserId` is the player's own.
    void Fill(Top100LeaderboardType type, const Top25List& list, const std::string& myUserId);
    void UpdatePinnedRows();
    /// Calls `action` whenever the list scrolls or its size changes; the holder passes one bound to its own life.
    void OnMoved(const std::function<void()>& action);

    QQuickItem* List() const;
    /// The position and rank of the player's own row, -1 and -1 when the list has none.
    int OwnIndex() const { return _ownIndex; }
    int OwnRank() const { return _ownRank; }
    bool IsHeaderShown() const { return _headerShown; }
    bool IsFooterShown() const { return _footerShown; }

private:
    QQuickItem* Part(const char* name) const;

    QPointer<QQuickItem> _panel;
    std::vector<int> _ranks;
    int _ownIndex = -1;
    int _ownRank = -1;
    bool _headerShown = false;
    bool _footerShown = false;
    RowPictures _pictures;
    RowPictures _pinnedPicture;
};

} // namespace Quadrel::Core
