#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

enum class LeaderboardType { Top25 = 0, Daily = 1, Room = 2 };

QUADREL_ENUM(LeaderboardType, Top25, Daily, Room)

/// One ranked player of a chip leaderboard.
struct LeaderboardPlayer
{
    std::int64_t Uid = 0;
    std::string Name;
    std::int64_t Chips = 0;
    int Level = 0;
    /// The picture address.
    std::string Image;
    /// From 1; 0 or less when the server gave none.
    int Rank = 0;

    bool HasImage() const { return Uid >= 1 && !Image.empty(); }
};

/// One chip leaderboard: its players in rank order and when they were last refreshed.
class LeaderboardCategory final : public Object
{
public:
    explicit LeaderboardCategory(LeaderboardType type) : _type(type) {}

    LeaderboardType Type() const { return _type; }
    /// The zero date until the first refresh.
    DateTime LastUpdatedTime() const { return _lastUpdatedTime; }
    const std::vector<LeaderboardPlayer>& Players() const { return _players; }

    void AddPlayer(LeaderboardPlayer player) { _players.push_back(std::move(player)); }
    void Clear() { _players.clear(); }
    /// Marks the list fresh and tells the listeners.
    void UpdateRefreshTime();

    Event<LeaderboardType> OnPlayersUpdated;

private:
    LeaderboardType _type;
    DateTime _lastUpdatedTime;
    std::vector<LeaderboardPlayer> _players;
};

} // namespace Quadrel::Core
