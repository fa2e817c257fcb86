#include "Core/Service/DailyBonus/DailyBonusService.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/DailyBonus/DailyBonusEvent.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Vip/IVipService.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

bool IsClaim(DailyBonusRequestType type)
{
    return type != DailyBonusRequestType::Info;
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
        _loading->ShowWithTimeout(LoadingTimeout, {});
        _isLoadingShown = true;
    }
    if (!_web) {
        SetDailyBonusData(DailyBonusData::FromError(
            IsClaim(requestType) ? DailyBonusStatus::ErrorOnClaim : DailyBonusStatus::Error, "no web service"));
        return;
    }
    // The operation always hands back a state, which ends the call in flight; the service keeps its own overlay,
    // which stays up until the VIP figures that go with the bonus are in.
    New<DailyBonusEvent>(requestType, nullptr, _web, Runtime::Self(this),
                         [weak = Handle<DailyBonusService>(Runtime::Self(this)), signIn = _signIn] {
                             const auto self = weak.Lock();
                             return self && self->_signIn == signIn;
                         })
        ->Execute();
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
    // A reply to a call of the player who leaves must not reach the next one.
    ++_signIn;
    _data = DailyBonusData();
    if (_inFlight)
        std::exchange(_inFlight, std::nullopt)->Done.TrySetCanceled();
}

} // namespace Quadrel::Core
