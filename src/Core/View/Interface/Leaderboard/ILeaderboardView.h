#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Leaderboard/ILeaderboardListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// The leaderboard popup: three section toggles and the ranked players of the selected section.
class ILeaderboardView : public virtual IView
{
public:
    /// In a room (or the timed mode) the in-room section is offered; the top players are selected in either case.
    virtual void SetContext(bool isInRoom) = 0;
    virtual void FillView(const std::vector<LeaderboardPlayer>& players) = 0;
    virtual void SetListener(Handle<ILeaderboardListener> listener) = 0;
    virtual void OnPlayerButtonPressed(std::int64_t userId) = 0;
};

} // namespace Quadrel::Core
