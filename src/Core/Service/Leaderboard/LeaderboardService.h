#pragma once

#include "Core/Service/Leaderboard/ILeaderboardService.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <map>

namespace Quadrel::Core {

class CurrentRoomModel;
class IRequestService;

/// Serves the three leaderboard sections of one menu context: a list younger than `CacheExpiryDuration` comes from
/// the cache, anything else is asked of the game server, with at most one request in flight per section. The
/// answers arrive through the categories, which the message handlers refill.
class LeaderboardService final : public ILeaderboardService, public IDisposable
{
public:
    static constexpr TimeSpan CacheExpiryDuration = TimeSpan::FromSeconds(20);
    /// How many players of the room the server is asked for.
    static constexpr int RoomPlayerCount = 50;

    LeaderboardService(std::shared_ptr<LeaderboardCategories> categories, std::shared_ptr<CurrentRoomModel> room,
                       std::shared_ptr<IRequestService> requests);

    Task<std::vector<LeaderboardPlayer>> GetPlayers(LeaderboardType type) override;
    /// Empties the categories, so that the next menu context starts with nothing cached.
    void Dispose() override;

private:
    void OnCategoryUpdated(const std::shared_ptr<LeaderboardCategory>& category);
    void SendRequest(LeaderboardType type);

    std::shared_ptr<LeaderboardCategories> _categories;
    std::shared_ptr<CurrentRoomModel> _room;
    std::shared_ptr<IRequestService> _requests;
    std::map<LeaderboardType, TaskCompletionSource<std::vector<LeaderboardPlayer>>> _inFlight;
    Runtime::Subscriptions _categoryUpdates;
    bool _disposed = false;
};

} // namespace Quadrel::Core
