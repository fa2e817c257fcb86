#include "Core/Service/DailyBonus/DailyBonusService.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/Bonus/BonusRequests.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Vip/IVipService.h"
#include "Runtime/Enum.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

bool IsClaim(DailyBonusRequestType type)
{
    return type != DailyBonusRequestType::Info;
}

DailyBonusStatus KnownStatusOr(std::int32_t status, DailyBonusStatus fallback)
{
    const auto values = EnumValues<DailyBonusStatus>();
    const auto found = std::ranges::find(values, static_cast<DailyBonusStatus>(status));
    return found == values.end() ? fallback : *found;
}

} // namespace

DailyBonusService::DailyBonusService(std::shared_ptr<ILoadingController> loading, std::shared_ptr<IWebService> web,
                                     std::shared_ptr<IVipService> vip) :
    _loading(std::move(loading)), _web(std::move(web)), _vip(std::move(vip))
{}

Task<DailyBonusData> DailyBonusService::SendDailyBonusRequest(DailyBonusRequestType requestType, bool showLoadingScreen)
{
    if (_inFlight && !_inFlight->Done.GetTask().IsCompleted()) {
        // A claim must reach the server: sharing an information call would drop it, and a watched ad with it.
        if (_inFlight->Type == DailyBonusRequestType::Info && IsClaim(requestType)) {
            if (!_deferredClaim || _deferredClaim->IsCompleted())
                _deferredClaim = ClaimAfter(_inFlight->Done.GetTask(), requestType, showLoadingScreen);
            return *_deferredClaim;
        }
        return _inFlight->Done.GetTask();
    }
    _inFlight = InFlight{.Type = requestType, .Done = {}};
    const auto task = _inFlight->Done.GetTask();
    Send(requestType, showLoadingScreen);
    return task;
}

Task<DailyBonusData> DailyBonusService::ClaimAfter(Task<DailyBonusData> info, DailyBonusRequestType requestType,
                                                   bool showLoadingScreen)
{
    try {
        co_await info;
    } catch (const std::exception&) {
        // The information call's outcome does not matter to the claim.
    }
    _deferredClaim.reset();
    co_return co_await SendDailyBonusRequest(requestType, showLoadingScreen);
}

void DailyBonusService::Send(DailyBonusRequestType requestType, bool showLoadingScreen)
{
    if (showLoadingScreen && _loading) {
        _loading->ShowWithTimeout(LoadingTimeoutSeconds, {});
        _isLoadingShown = true;
    }
    if (!_web) {
        SetDailyBonusData(DailyBonusData::FromError(
            IsClaim(requestType) ? DailyBonusStatus::ErrorOnClaim : DailyBonusStatus::Error, "no web service"));
        return;
    }
    std::shared_ptr<WebRequest> request;
    if (IsClaim(requestType))
        request = New<DailyBonusClaimRequest>(requestType == DailyBonusRequestType::ClaimWithAd);
    else
        request = New<DailyBonusInfoRequest>();
    _web->SendRequest<DailyBonusResponse>(
        std::move(request),
        Runtime::Weak(this, [this, requestType](DailyBonusResponse reply) { OnReply(requestType, reply); }),
        Runtime::Weak(this, [this, requestType](const WebError& error) {
            Logger::Warn("[DailyBonusService] the daily bonus call failed: {0}", error.ErrorMessage());
            SetDailyBonusData(DailyBonusData::FromError(
                IsClaim(requestType) ? DailyBonusStatus::ErrorOnClaim : DailyBonusStatus::Error, error.ErrorMessage()));
        }));
}

void DailyBonusService::OnReply(DailyBonusRequestType requestType, const DailyBonusResponse& reply)
{
    if (reply.Error.empty() && reply.Status >= 0) {
        SetDailyBonusData(DailyBonusData::FromResponse(reply));
        return;
    }
    Logger::Warn("[DailyBonusService] the daily bonus was refused: {0}", reply.Error);
    if (!reply.Error.empty() && reply.Status == 0 && IsClaim(requestType)) {
        SetDailyBonusData(DailyBonusData::FromError(DailyBonusStatus::ErrorOnClaim, reply.Error));
        return;
    }
    SetDailyBonusData(DailyBonusData::FromError(KnownStatusOr(reply.Status, DailyBonusStatus::Error), reply.Error));
}

void DailyBonusService::SetDailyBonusData(DailyBonusData dailyBonusData)
{
    _data = dailyBonusData;
    _onDataReceived.Raise(_data);
    const auto finish = [weak = Handle<DailyBonusService>(Runtime::Self(this)), dailyBonusData](const auto&) {
        const auto self = weak.Lock();
        if (!self)
            return;
        self->HideLoading();
        if (self->_inFlight)
            std::exchange(self->_inFlight, std::nullopt)->Done.TrySetResult(dailyBonusData);
    };
    if (_vip)
        _vip->GetVipData(false).Callback(finish);
    else
        finish(nullptr);
}

void DailyBonusService::HideLoading()
{
    if (std::exchange(_isLoadingShown, false) && _loading)
        _loading->Hide();
}

std::pair<bool, DailyBonusStatus> DailyBonusService::CheckForAvailability()
{
    switch (_data.Status) {
    case DailyBonusStatus::GamePlayRequired:
        _onGamePlayRequired.Raise();
        return {false, DailyBonusStatus::GamePlayRequired};
    case DailyBonusStatus::ReadyToClaim: return {true, DailyBonusStatus::ReadyToClaim};
    default: return {false, _data.Status};
    }
}

void DailyBonusService::Clear()
{
    _data = DailyBonusData();
    if (_inFlight)
        std::exchange(_inFlight, std::nullopt)->Done.TrySetCanceled();
}

} // namespace Quadrel::Core
