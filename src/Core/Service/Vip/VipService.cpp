/*
 * Caches the player's VIP points, grade and grade table from one web fetch, and answers queries
 * from that cache. GetVipData starts or joins a fetch, and OnRequestCompleted fills or empties the
 * cache, then completes the waiting task and raises the ready event. The queries and AddVipPoint
 * depend on IsVipDataValid, so before a successful fetch they return nothing or do nothing.
 * AddVipPoint moves the cached total and grade locally between fetches. The grade table must be in
 * ascending order, since next and top grade are found by position.
 */
#include "Core/Service/Vip/VipService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vip/FetchVipEvent.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

VipService::VipService(std::shared_ptr<IWebService> webService, std::shared_ptr<UserModel> userModel,
                       std::shared_ptr<ITrackService> trackService) :
    _webService(std::move(webService)), _userModel(std::move(userModel)), _trackService(std::move(trackService))
{}

VipService::VipService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    VipService(locator.Get<IWebService>(), locator.Get<UserModel>(), locator.Get<ITrackService>())
{}

// Guards the dereferences of the table and the grade elsewhere in this class. Check it before
// using either.
bool VipService::IsVipDataValid() const
{
    return _isRequestSuccess && _vipLevels && !_vipLevels->empty() && _userCurrentLevel && _userCurrentPoint >= 0;
}

Task<> VipService::GetVipData(bool forceUpdate)
{
    // Callers that arrive during a fetch share its task, even with forceUpdate, so two fetches are
    // not awaited at once.
    if (_requestTask && !_requestTask->GetTask().IsCompleted())
        return _requestTask->GetTask();
    const DateTime now = DateTime::Now();
    // The window runs from the start of the last fetch, not from its success. A completed task
    // therefore does not prove that there is data, and callers still have to handle empty results.
    if (!forceUpdate && now - _lastRequestTime < CacheExpiryDuration)
        return Task<>::Completed();
    _lastRequestTime = now;
    _requestTask = TaskCompletionSource<>();
    // Taken before Execute, because OnRequestCompleted empties _requestTask and the callback might
    // run before Execute returns.
    const Task<> task = _requestTask->GetTask();
    const std::uint64_t fetch = ++_fetchCount;
    _liveFetch = fetch;
    New<FetchVipEvent>(_webService, nullptr,
                       Runtime::Weak(this,
                                     [this, fetch](const FetchVipEvent::FetchVipEventResult& result) {
                                         if (result.Err)
                                             Logger::Error("[VipService] vip request failed: {0}",
                                                           result.Err->ErrorMessage());
                                         OnRequestCompleted(fetch, result);
                                     }))
        ->Execute();
    return task;
}

void VipService::OnRequestCompleted(std::uint64_t fetch, const FetchVipEvent::FetchVipEventResult& result)
{
    // Drops the result of a fetch that is no longer the live one. If fetch 4 is killed and fetch 5
    // starts, a late answer to 4 fails this test and cannot overwrite the cache or complete the
    // task of 5.
    if (fetch != _liveFetch)
        return;
    _liveFetch = 0;
    // A response without the user or without grades counts as a failure, because the queries need
    // both.
    if (!result.Err && result.UserVipInfo && !result.VipLevels.empty()) {
        _userCurrentLevel = result.UserVipInfo->Level;
        _userCurrentPoint = result.UserVipInfo->Point;
        _vipLevels.emplace(result.VipLevels.begin(), result.VipLevels.end());
        _isRequestSuccess = true;
        if (_userModel)
            _userModel->CurrentVipPoint = _userCurrentPoint;
    } else {
        _vipLevels.reset();
        _isRequestSuccess = false;
        // The negative total fails the range check in IsVipDataValid. The user model keeps its
        // last known points, as only the success branch writes them.
        _userCurrentPoint = std::numeric_limits<std::int64_t>::min();
        _userCurrentLevel.reset();
    }
    // The source is detached before it completes, and the cache is already updated. A continuation
    // that runs at once reads the new data and can call GetVipData without meeting the finished
    // request.
    if (const auto source = std::exchange(_requestTask, std::nullopt))
        source->TrySetResult();
    if (_onVipDataReady.HasListeners())
        _onVipDataReady.Raise(GetCurrentVipInfo(), GetCurrentLevel());
}

void VipService::KillVipDataRequest()
{
    if (const auto source = std::exchange(_requestTask, std::nullopt))
        source->TrySetCanceled();
    _liveFetch = 0;
}

std::optional<VipLevel> VipService::GetCurrentLevel() const
{
    if (!IsVipDataValid())
        return std::nullopt;
    // The grade and the table come from separate parts of the response, so the grade may have no
    // entry. The result is then empty although the data is valid.
    for (const auto& level : *_vipLevels)
        if (level && level->LevelName == *_userCurrentLevel)
            return level;
    return std::nullopt;
}

std::optional<VipLevel> VipService::GetNextLevel() const
{
    if (!IsVipDataValid())
        return std::nullopt;
    const auto& levels = *_vipLevels;
    // The next grade is the following entry in the table. For the last entry there is none, and an
    // empty following entry gives an empty result too.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && levels[i]->LevelName == *_userCurrentLevel)
            return i + 1 < levels.size() ? levels[i + 1] : std::nullopt;
    return std::nullopt;
}

std::optional<VipProgress> VipService::GetProgressData() const
{
    const auto current = GetCurrentLevel();
    if (!current)
        return std::nullopt;
    // The top grade may carry a MaxPoint of 0 for a missing maximum, so the larger bound keeps the
    // requirement from falling below the grade's own threshold.
    return VipProgress{.CurrentValue = _userCurrentPoint,
                       .RequiredValue = std::max(current->MinPoint, current->MaxPoint)};
}

std::optional<UserVipInfo> VipService::GetCurrentVipInfo() const
{
    if (!IsVipDataValid())
        return std::nullopt;
    return UserVipInfo{.Point = _userCurrentPoint, .Level = *_userCurrentLevel};
}

std::optional<std::vector<std::optional<VipLevel>>> VipService::GetAllLevels() const
{
    return IsVipDataValid() ? _vipLevels : std::nullopt;
}

void VipService::AddVipPoint(std::int64_t amount, const std::string& vipSource)
{
    if (amount == 0 || !IsVipDataValid())
        return;
    const auto& levels = *_vipLevels;
    const auto& top = levels.back();
    if (!top)
        return;
    // Progress, grade and total are captured here because the steps below overwrite the fields
    // they are read from.
    const auto previousProgress = GetProgressData();
    const VipGradeType previousGrade = *_userCurrentLevel;
    const std::string previousText = GradeText();
    const std::int64_t before = _userCurrentPoint;
    // The local total stops at the top grade's threshold until the next fetch brings the server's figure, but a
    // total already above it is kept: gaining points never lowers it.
    const std::int64_t total = before + amount;
    // With a top threshold of 10000, adding 300 to 9900 gives 10200 and is held at 10000. Adding
    // 300 to 12000 stays at 12000, while a total below the threshold, such as 5300, is stored
    // unchanged.
    _userCurrentPoint = total >= top->MinPoint ? std::min(total, std::max<std::int64_t>(top->MinPoint, before)) : total;
    if (_userModel)
        _userModel->CurrentVipPoint = _userCurrentPoint;

    // The last entry whose threshold is reached wins, hence the need for ascending order. With
    // thresholds 0, 1000 and 5000, a total of 1200 picks the second.
    std::optional<VipGradeType> grade;
    for (const auto& level : levels)
        if (level && level->MinPoint <= _userCurrentPoint)
            grade = level->LevelName;
    // Reached when the total lies below every threshold: the first grade applies, or the previous
    // one if the first entry is empty.
    if (!grade)
        grade = levels.front() ? levels.front()->LevelName : previousGrade;

    Track("progress", previousText, Format("{0}:{1}:{2}", vipSource, amount, _userCurrentPoint));
    const bool levelUp = *grade != previousGrade;
    if (levelUp)
        Track("level_up", VipGradeExtension::GetStringValue(*grade), previousText);
    // Must come before the second GetProgressData call, which looks up the bounds of the current
    // grade.
    _userCurrentLevel = grade;
    const auto currentProgress = GetProgressData();
    // Grows by the full amount even when the total was held back: going from 9900 to 10000 on a
    // gain of 300 still adds 300 here.
    _consumablePoint += amount;
    if (_onUserProgress.HasListeners())
        _onUserProgress.Raise(UserVipInfo{.Point = _userCurrentPoint, .Level = *grade}, levelUp, previousProgress,
                              currentProgress);
}

std::string VipService::GradeText() const
{
    return _userCurrentLevel ? VipGradeExtension::GetStringValue(*_userCurrentLevel) : "";
}

// Without a tracker the event is dropped silently, and without a user model it goes out with an
// empty genus.
void VipService::Track(std::string kingdom, std::string phylum, std::string className, std::string family)
{
    if (!_trackService)
        return;
    _trackService->Track(AnalyticsEvent{.Counter = "vip",
                                        .Kingdom = std::move(kingdom),
                                        .Phylum = std::move(phylum),
                                        .Class = std::move(className),
                                        .Family = std::move(family),
                                        .Genus = _userModel ? _userModel->Genus() : "",
                                        .Value = 0,
                                        .Attribute = ""});
}

void VipService::TrackVipButtonClickedEvent(const std::string& source)
{
    Track("click_button", GradeText(), source);
}

void VipService::TrackVipEligibleEvent()
{
    // Sent only with valid data, unlike the other tracking calls here, which go out with an empty
    // grade if none is known.
    if (IsVipDataValid())
        Track("eligible", GradeText(), "");
}

void VipService::TrackVipCenterSeenEvent(const std::string& source)
{
    Track("lobby_seen", GradeText(), source, "user_triggered");
}

void VipService::TrackFaqSeenEvent()
{
    Track("sss_seen", GradeText(), "");
}

} // namespace Quadrel::Core
