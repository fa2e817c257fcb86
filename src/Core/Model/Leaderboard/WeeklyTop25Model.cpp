#include "Core/Model/Leaderboard/WeeklyTop25Model.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void Top25ItemModel::MapJson(Platform::JsonFields& json)
{
    json("uid", UserId);
    json("name", Name);
    json("score", Score);
    json("rank", Rank);
}

void WeeklyTop25Model::UpdateValues(Top25List tournament, Top25List chip, Top25List safe, std::int64_t expireTime)
{
    _tournament = std::move(tournament);
    _chip = std::move(chip);
    _safe = std::move(safe);
    _expireTime = expireTime;
    _lastUpdateTime = DateTime::Now();
    OnTop100Updated.Raise();
}

bool WeeklyTop25Model::HasExpired() const
{
    try {
        return DateTime::FromUnixMilliseconds(_expireTime).ToLocalTime() < DateTime::Now();
    } catch (const std::exception&) {
        // An expiry the calendar cannot hold: a negative one is long past, a huge one far ahead.
        return _expireTime < 0;
    }
}

} // namespace Quadrel::Core
