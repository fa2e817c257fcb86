#pragma once

#include "Core/Service/AgeGate/IAgeGateService.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class CorvaneModel;
class IPrefs;
class ITimerManager;
class ITrackService;
class OptimizationServiceBase;

/// The regional age gate: decides from the "regional_age_gate" experiment and the stored answer whether the gate is
/// shown, keeps each answer and the birth-date bounds it implies (which the experiment requests report), and runs the
/// wait after a too-young answer, which survives restarts. Missing or unusable configuration never holds a sign-in.
class AgeGateService final : public IAgeGateService
{
public:
    static constexpr std::string_view CooldownTimerKey = "AgeGateCooldown";

    struct Dependencies
    {
        std::shared_ptr<OptimizationServiceBase> Experiments;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<CorvaneModel> Corvane;
        std::shared_ptr<ITrackService> Tracking;
        /// Looked up at each decision: the timers may be registered after this service.
        std::function<std::shared_ptr<ITimerManager>()> Timers;
    };

    explicit AgeGateService(Dependencies dependencies);

    Event<>& OnAgeGateShowRequired() override { return _onShowRequired; }
    Event<std::int64_t>& OnCooldownTick() override { return _onCooldownTick; }
    Event<>& OnAgeGateApproved() override { return _onApproved; }
    Event<>& OnAgeGateDataFailed() override { return _onDataFailed; }

    AgeGateState GetAgeGateState() const override { return _state; }
    bool IsAllowedToPlay() const override { return _isAllowedToPlay; }
    const std::string& MinDob() const override { return _minDob; }
    const std::string& MaxDob() const override { return _maxDob; }

    bool CheckAgeGateAvailable() override;
    void SetAttributes(const RegionalAgeRange& range) override;
    void SetState(const RegionalAgeRange& range) override;
    void OnAgeGateTossPpAccepted() override;
    bool IsAgeGateShownRequired() const override { return _data && _data->Show; }
    std::optional<AgeGateData> GetAgeData() const override { return _data; }
    std::string Vyid() const override;
    void SetCooldownEndsAtTimestamp(std::int64_t unixSeconds) override;
    void StopTimer() override;

private:
    std::string Key(std::string_view format) const;
    /// The gate is passed for this run: no popup, and the chain goes on.
    bool Pass();
    bool Show(AgeGateState state);
    void StartTimer(std::int64_t seconds);
    void ClearCooldown();

    Dependencies _d;
    AgeGateState _state = AgeGateState::None;
    bool _isAllowedToPlay = false;
    std::string _minDob;
    std::string _maxDob;
    std::optional<AgeGateData> _data;
    std::shared_ptr<ITimerManager> _timers;
    Event<> _onShowRequired;
    Event<std::int64_t> _onCooldownTick;
    Event<> _onApproved;
    Event<> _onDataFailed;
};

} // namespace Quadrel::Core
