/*
 * Turns one daily-bonus web call into a state for the daily-bonus service. The request type picks
 * the request, and every reply, good or bad, goes through Deliver before the base class is told of
 * success or failure, so the service has its new state by the time the event ends. A refused reply
 * and a failed call share one path, Refuse.
 */
#include "Core/Service/DailyBonus/DailyBonusEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/Bonus/DailyBonusClaimRequest.h"
#include "Core/Remote/Web/Bonus/DailyBonusInfoRequest.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Runtime/Enum.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// Searching the declared values keeps a number that the enum does not know from being cast into a
// status; such a number gives the fallback.
DailyBonusStatus KnownStatusOr(std::int32_t status, DailyBonusStatus fallback)
{
    const auto values = EnumValues<DailyBonusStatus>();
    const auto found = std::ranges::find(values, static_cast<DailyBonusStatus>(status));
    return found == values.end() ? fallback : *found;
}

} // namespace

DailyBonusEvent::DailyBonusEvent(DailyBonusRequestType requestType, std::shared_ptr<ILoadingController> loading,
                                 std::shared_ptr<IWebService> web, std::shared_ptr<IDailyBonusService> dailyBonus,
                                 std::function<bool()> isCurrent) :
    QueueableWebEvent(std::move(web), std::move(loading)), _requestType(requestType),
    _dailyBonus(std::move(dailyBonus)), _isCurrent(std::move(isCurrent))
{}

IWebService::Request DailyBonusEvent::GenerateRequest()
{
    if (IsClaim())
        return New<DailyBonusClaimRequest>(_requestType == DailyBonusRequestType::ClaimWithAd);
    return New<DailyBonusInfoRequest>();
}

void DailyBonusEvent::OnWebRequestSuccess(DailyBonusResponse response)
{
    // Both parts must hold: an empty error text with a negative status is still a refusal, and so
    // is an error text beside a status of zero or more.
    if (response.Error.empty() && response.Status >= 0) {
        Deliver(DailyBonusData::FromResponse(response));
        OnEventSucceeded();
        return;
    }
    Logger::Warn("[DailyBonusEvent] the daily bonus was refused: {0}", response.Error);
    // Status 0 beside an error text carries no reason of its own, so a claim reports ErrorOnClaim;
    // a nonzero status goes through the lookup and keeps its own meaning if it is declared.
    if (!response.Error.empty() && response.Status == 0 && IsClaim())
        Refuse(DailyBonusStatus::ErrorOnClaim, response.Error);
    else
        Refuse(KnownStatusOr(response.Status, DailyBonusStatus::Error), response.Error);
}

void DailyBonusEvent::OnWebRequestFailure(WebError error)
{
    Logger::Warn("[DailyBonusEvent] the daily bonus call failed: {0}", error.ErrorMessage());
    Refuse(IsClaim() ? DailyBonusStatus::ErrorOnClaim : DailyBonusStatus::Error, error.ErrorMessage());
}

void DailyBonusEvent::Refuse(DailyBonusStatus status, const std::string& message)
{
    auto error = std::make_shared<Error>(ErrorType::DailyBonus, message);
    // Read the message here, since the next line moves the error away.
    Deliver(DailyBonusData::FromError(status, error->ErrorMessage()));
    OnEventFailed(std::move(error));
}

void DailyBonusEvent::Deliver(DailyBonusData data)
{
    if (!_dailyBonus)
        return;
    // Without a check the state is handed over. Dropping it skips only the hand-over: the caller
    // still reports the event's outcome.
    if (_isCurrent && !_isCurrent()) {
        Logger::Info("[DailyBonusEvent] the player who asked has signed out; the reply is dropped");
        return;
    }
    _dailyBonus->SetDailyBonusData(std::move(data));
}

} // namespace Quadrel::Core
