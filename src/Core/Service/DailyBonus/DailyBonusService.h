#pragma once

#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Utils/IClearable.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quadrel::Core {

class ILoadingController;
class IWebService;
class IVipService;

/// Keeps the last daily-bonus answer and runs its web calls, with the loading overlay for the claims.
class DailyBonusService final : public IDailyBonusService, public IClearable
{
public:
    /// The overlay of a claim gives up after this long.
    static constexpr TimeSpan LoadingTimeout = TimeSpan::FromSeconds(15);

    DailyBonusService(std::shared_ptr<ILoadingController> loading, std::shared_ptr<IWebService> web,
                      std::shared_ptr<IVipService> vip);

    Event<bool, std::int64_t>& OnDailyBonusTickHandler() override { return _onTick; }
    DailyBonusData GetDailyBonusData() const override { return _data; }
    void SetDailyBonusData(DailyBonusData dailyBonusData) override;
    Task<DailyBonusData> SendDailyBonusRequest(DailyBonusRequestType requestType, bool showLoadingScreen) override;
    Event<DailyBonusData>& OnDailyBonusDataReceived() override { return _onDataReceived; }
    Event<std::int64_t>& OnDailyBonusClaimed() override { return _onClaimed; }
    void InvokeDailyBonusClaimed(std::int64_t prize) override { _onClaimed.Raise(prize); }
    Event<>& OnGamePlayerRequiredToClaim() override { return _onGamePlayRequired; }
    void CancelDailyBonusTick() override {}
    std::pair<bool, DailyBonusStatus> CheckForAvailability() override;

    /// Zeroes the data; waiters of the call in flight see it cancelled, and its late reply changes nothing.
    void Clear() override;

private:
    struct InFlight
    {
        DailyBonusRequestType Type;
        TaskCompletionSource<DailyBonusData> Done;
    };

    void Send(DailyBonusRequestType requestType, bool showLoadingScreen);
    Task<DailyBonusData> ClaimAfter(Task<DailyBonusData> info, DailyBonusRequestType requestType,
                                    bool showLoadingScreen);
    void HideLoading();

    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<IVipService> _vip;
    DailyBonusData _data;
    std::optional<InFlight> _inFlight;
    /// A claim asked for while an information call was in flight, sent when that call has ended.
    std::optional<Task<DailyBonusData>> _deferredClaim;
    bool _isLoadingShown = false;
    /// Counts the sign-outs; a call's reply is taken only while it is unchanged since the call.
    std::uint64_t _signIn = 0;
    Event<bool, std::int64_t> _onTick;
    Event<DailyBonusData> _onDataReceived;
    Event<std::int64_t> _onClaimed;
    Event<> _onGamePlayRequired;
};

} // namespace Quadrel::Core
