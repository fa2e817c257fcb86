/*
 * Keeps the latest offer and booster and answers the callers waiting for them. A request adds a
 * completion to the pending list, the web event's result comes back through `OnReply`, and that
 * updates the state, tells listeners and then settles the completion. The booster also has a timer
 * that makes it inactive at its end. Clearing cancels the waiting callers and forgets both.
 */
#include "Core/Service/UserFeatures/UserFeatureService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/UserFeatures/UserFeatureEvent.h"
#include "Core/Utils/Events/Error.h"
#include "Core/Utils/Timer.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

UserFeatureService::UserFeatureService(std::shared_ptr<IWebService> webService) : _webService(std::move(webService)) {}

UserFeatureService::~UserFeatureService()
{
    StopBoosterTimer();
}

Task<std::optional<DailyBonusExtraChipOffer>> UserFeatureService::GetDailyBonusExtraChipOfferAsync()
{
    // With several requests in flight the caller shares the newest one's task.
    if (!_pending.empty())
        return _pending.back()->GetTask();
    return Task<std::optional<DailyBonusExtraChipOffer>>::FromResult(_offer);
}

Task<std::optional<DailyBonusExtraChipOffer>> UserFeatureService::SendUserFeaturesRequest()
{
    const auto request = std::make_shared<Completion>();
    // Listed before anything is sent, because `OnReply` ignores a completion that is not in the
    // list.
    _pending.push_back(request);
    const auto task = request->GetTask();
    if (!_webService) {
        OnReply(request, std::nullopt, std::nullopt, "no web service");
        return task;
    }
    const auto event = New<UserFeatureEvent>(_webService);
    event->OnCompletedWithData.AddForEventLifetime(
        this,
        Runtime::Weak(this, [this, request](UserFeatureEventStatus status,
                                            const std::optional<DailyBonusExtraChipOffer>& offer,
                                            const std::optional<ExpBoostPackageData>& booster, const ErrorPtr& error) {
            if (status == UserFeatureEventStatus::Success)
                OnReply(request, offer, booster, "");
            else
                OnReply(request, std::nullopt, std::nullopt, error ? error->ErrorMessage() : std::string());
        }));
    event->Execute();
    return task;
}

void UserFeatureService::OnReply(const std::shared_ptr<Completion>& request,
                                 const std::optional<DailyBonusExtraChipOffer>& offer,
                                 const std::optional<ExpBoostPackageData>& booster, const std::string& failure)
{
    // A reply to a player who has signed out since belongs to nobody.
    if (std::ranges::find(_pending, request) == _pending.end())
        return;
    // Emptied first, so listeners of the update see no offer rather than the previous one.
    _offer.reset();
    ApplyBooster(booster);
    _isReady = true;
    _onGameFeaturesUpdated.Raise();
    // Removed after the update event, so a listener asking for the offer meanwhile gets this
    // request's task and not a finished empty one.
    std::erase(_pending, request);
    // A missing offer is the sign of failure here; a good reply without the feature brings an
    // inactive offer instead.
    if (!offer) {
        request->TrySetException(Error(
            ErrorType::Default, Format("UserFeatureService status: {0}, Exception {1}", "GenericError", failure)));
        return;
    }
    _offer = offer;
    request->TrySetResult(_offer);
}

void UserFeatureService::ApplyBooster(const std::optional<ExpBoostPackageData>& booster)
{
    const DateTime now = DateTime::Now();
    if (!booster || !booster->IsValid()) {
        _expBoostModel = ExpBoostModel::Inactive(now);
        StopBoosterTimer();
        return;
    }
    const auto seconds = [](std::int64_t value) { return TimeSpan::FromSeconds(static_cast<double>(value)); };
    // The start is derived from the end: with 300 seconds left of a 3600-second booster it lies
    // 3300 seconds back and the end 300 seconds ahead.
    _expBoostModel = ExpBoostModel(booster->IsActive, now + seconds(booster->Countdown - booster->Duration()),
                                   now + seconds(booster->Countdown), booster->ExpBoostMultiplier());
    if (booster->Countdown >= 1)
        StartBoosterTimer(TimeSpan::FromSeconds(booster->Countdown));
}

void UserFeatureService::StartBoosterTimer(TimeSpan remaining)
{
    const std::int64_t seconds = remaining.WholeSeconds();
    Logger::Info("[GameFeaturesManager]::CreateTimerForExpBoostFeature remainingTime: {0}", seconds);
    // The reply's seconds are read as a 32-bit number, whose largest value means no real booster.
    const auto whole = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // A countdown of 3000000000 was clamped to 2147483647 and is refused here.
    if (whole < 1 || whole > 2147483646 || remaining > Timer::Longest) {
        Logger::Error("[GameFeaturesManager]::CreateTimerForExpBoostFeature Invalid timer remainingTime {0}", seconds);
        return;
    }
    StopBoosterTimer();
    // The timer counts its seconds in float, as it is given them.
    _boosterTimer = New<Timer>(static_cast<float>(whole), Runtime::Weak(this, [this] { OnBoosterEnded(); }));
    _boosterTimer->Start();
}

void UserFeatureService::OnBoosterEnded()
{
    Logger::Info("[GameFeaturesManager]::OnTimerExpired payload");
    _boosterTimer.reset();
    // Replaced before the event, so listeners already read an inactive booster.
    _expBoostModel = ExpBoostModel::Inactive(DateTime::Now());
    _onGameFeaturesUpdated.Raise();
}

void UserFeatureService::StopBoosterTimer()
{
    // The member is emptied before the stop, so a nested call finds no timer to stop twice.
    if (_boosterTimer)
        std::exchange(_boosterTimer, nullptr)->Stop();
}

void UserFeatureService::Clear()
{
    StopBoosterTimer();
    _isReady = false;
    // Nothing of the player who leaves stays for the next one: neither the offer and booster nor a late reply.
    _offer.reset();
    _expBoostModel.reset();
    // The list is emptied before the cancelling starts, so a request sent by a cancelled caller
    // joins a new list and is not cancelled with the old ones.
    for (const auto& request : std::exchange(_pending, {}))
        request->TrySetCanceled();
}

} // namespace Quadrel::Core
