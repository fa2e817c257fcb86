#pragma once

#include "Core/Model/Leaderboard/Top25Model.h"

#include <string>

class QQuickItem;

namespace Quadrel::Core {

/// The kinds of weekly list, by the number their titles and score icons go by.
enum class Top100LeaderboardType { Vedozo = 0, Safe = 1, Chip = 2 };

/// The localised title of a kind of weekly list.
std::string Top25ListTitle(Top100LeaderboardType type);

/// The frame a rank earns: 0 the podium, 1 the top hundred, 2 the top thousand, 3 the top three thousand, 4 the rest.
int Top25RankTier(int rank);

/// Refills the QML list model that `root`'s property `model` names through the root's `clearList` and `appendTo`:
/// rank, frame, name (a plain value), score, and the user's own first row marked.
void FillTop25Rows(QQuickItem& root, const char* model, Top100LeaderboardType type, const Top25List& list,
                   const std::string& myUserId);

} // namespace Quadrel::Core
