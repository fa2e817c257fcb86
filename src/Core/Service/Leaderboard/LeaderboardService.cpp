/*
 * Answers leaderboard queries from cached categories or, when a list is old or empty, through a
 * server request. GetPlayers parks a completion source per section in `_inFlight`, and
 * OnCategoryUpdated later finds it there and completes it with the refilled list. Dispose cancels
 * whatever still waits.
 */
#include "Core/Service/Leaderboard/LeaderboardService.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Service/Request/IRequestService.h"

namespace Quadrel::Core {

LeaderboardService::LeaderboardService(std::shared_ptr<LeaderboardCategories> categories,
                                       std::shared_ptr<CurrentRoomModel> room,
                                       std::shared_ptr<IRequestService> requests) :
    _categories(std::move(categories)), _room(std::move(room)), _requests(std::move(requests))
{
    if (_categories)
        _categoryUpdates.Add(_categories->OnCategoryUpdated, this, &LeaderboardService::OnCategoryUpdated);
}

Task<std::vector<LeaderboardPlayer>> LeaderboardService::GetPlayers(LeaderboardType type)
{
    // A caller that arrives while a section is awaited takes the same completion source, so one
    // update answers both.
    const auto pending = _inFlight.find(type);
    TaskCompletionSource<std::vector<LeaderboardPlayer>> completion =
        pending != _inFlight.end() ? pending->second : TaskCompletionSource<std::vector<LeaderboardPlayer>>();
    const auto category = _categories ? _categories->GetCategory(type) : nullptr;
    if (!category || _disposed)
        return Task<std::vector<LeaderboardPlayer>>::FromResult({});

    // An empty list is never served from the cache: it may be a list the server has not filled yet.
    const TimeSpan age = DateTime::Now() - category->LastUpdatedTime();
    // A filled list aged 19 seconds is served from here; at 20 seconds it is requested again.
    if (age < CacheExpiryDuration && !category->Players().empty()) {
        completion.TrySetResult(category->Players());
        return completion.GetTask();
    }
    // Stored before the request goes out, so that an answer finds the entry however early it
    // comes.
    _inFlight.insert_or_assign(type, completion);
    SendRequest(type);
    return completion.GetTask();
}

void LeaderboardService::SendRequest(LeaderboardType type)
{
    if (!_requests)
        return;
    switch (type) {
    case LeaderboardType::Top25: _requests->SendLeaderboard(); break;
    case LeaderboardType::Daily: _requests->SendLeaderboardDaily(); break;
    // Without a current room the request carries -1 as the room id.
    case LeaderboardType::Room: _requests->SendUsersInRoom(_room ? _room->Id : -1, 0, RoomPlayerCount); break;
    }
}

void LeaderboardService::OnCategoryUpdated(const std::shared_ptr<LeaderboardCategory>& category)
{
    if (!category)
        return;
    const auto pending = _inFlight.find(category->Type());
    if (pending == _inFlight.end())
        return;
    const auto completion = pending->second;
    // The entry goes before the task completes, so code resumed by the result can call GetPlayers
    // and register a new wait without it being erased here.
    _inFlight.erase(pending);
    completion.TrySetResult(category->Players());
}

void LeaderboardService::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    // The categories live for the run, so only their lists are emptied: they go on passing on the refreshes for the
    // next menu context's service.
    _categoryUpdates.Clear();
    if (_categories) {
        for (const LeaderboardType type : {LeaderboardType::Top25, LeaderboardType::Daily, LeaderboardType::Room})
            if (const auto category = _categories->GetCategory(type))
                category->Clear();
    }
    // Cancelling ends the tasks of callers still waiting; with the subscription gone, no update
    // would complete them.
    for (auto& [type, completion] : _inFlight)
        completion.TrySetCanceled();
    _inFlight.clear();
}

} // namespace Quadrel::Core
