/*
 * Averages the frame rate over windows of time and moves the app one step at a time along a table
 * of quality tiers. The update loop feeds Calibrate, which closes a window and passes its average
 * to Evaluate; a long enough trend there leads to AdjustTier and ApplyTier. The rate is judged
 * against the current tier's own target, so the thresholds move when a step changes that target.
 */
#include "Core/Service/Performance/PerformanceSystem.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Quadrel::Core {

std::string TierData::ToString() const
{
    return Format("Idx: {0}, {1}: {2}, FPS: {3}, {4}: {5}, Shadows: {6}", TierIndex, "Tier", Tier, TargetFrameRate,
                  "RenderScale", RenderScale, AllowShadows);
}

const std::array<TierData, 7>& PerformanceSystem::Tiers()
{
    // Each TierIndex must equal its position, since AdjustTier uses it to index the array. Index 0
    // is the best quality, the reverse of the enum's numbering.
    static const std::array<TierData, 7> tiers{{
        {0, 60, 1.0f, true, EPerformanceTier::Highest},
        {1, 60, 0.9f, true, EPerformanceTier::High},
        {2, 60, 0.85f, true, EPerformanceTier::MediumHigh},
        {3, 60, 0.8f, false, EPerformanceTier::Medium},
        {4, 60, 0.78f, false, EPerformanceTier::LowMedium},
        {5, 30, 0.75f, false, EPerformanceTier::Low},
        {6, 30, 0.72f, false, EPerformanceTier::Lowest},
    }};
    return tiers;
}

PerformanceSystem::PerformanceSystem(const std::shared_ptr<IApplicationEventHandler>& events)
{
    if (const auto application = Platform::Find<Platform::Application>())
        _initialDpi = CurrentDpi = application->Screen.Dpi;
    ApplyTier(Tiers().front());
    _isInitialized = true;
    // Without an event handler no frames arrive by themselves, and the tier changes only through
    // direct calls.
    if (events)
        _update.Add(events->UpdateLoop(), this, [this] { Calibrate(Runtime::MainLoop::RealDeltaTime()); });
}

void PerformanceSystem::ApplyTier(const TierData& tier)
{
    _targetFPS = tier.TargetFrameRate;
    if (const auto application = Platform::Find<Platform::Application>()) {
        application->TargetFrameRate = tier.TargetFrameRate;
        application->RenderScale = tier.RenderScale;
    }
    _currentTierData = tier;
    Logger::Debug("[Performance System] Tier Changed to {0}", tier.ToString());
}

void PerformanceSystem::Calibrate(float unscaledSeconds)
{
    if (!_isInitialized)
        return;
    _accumulatedDelta += unscaledSeconds;
    ++_frameCount;
    const float window = _accumulatedDelta - _lastCalibrationTime;
    if (window < CalibrationInterval)
        return;
    // Divides by the real length of the window, which can exceed the interval after a slow frame:
    // 300 frames in 5 seconds give 60, in 6 seconds 50.
    Evaluate(static_cast<float>(_frameCount - _lastCalibrationFrameCount) / window);
    _lastCalibrationFrameCount = _frameCount;
    _lastCalibrationTime = _accumulatedDelta;
}

void PerformanceSystem::Evaluate(float rate)
{
    const float target = static_cast<float>(_targetFPS);
    int adjustment = 0;
    // With a target of 60, a rate below 52.8 is poor and one above 56.4 is good; with 30 the
    // limits are 26.4 and 28.2. A rate in between ends the trend.
    if (rate < target * PoorFPSScale) {
        if (!_fpsTrendingDown) {
            _fpsTrendingDown = true;
            _trendCount = 1;
            return;
        }
        adjustment = 1;
    } else if (rate > target * GoodFPSScale) {
        if (_fpsTrendingDown) {
            _fpsTrendingDown = false;
            _trendCount = 1;
            return;
        }
        adjustment = -1;
    } else {
        _fpsTrendingDown = false;
        _trendCount = 0;
        return;
    }
    // The count must exceed 3, so the fourth window in a row on the same side changes the tier,
    // after about 20 seconds. A change of direction restarts the count at 1, and a tier change
    // restarts it at 0.
    if (++_trendCount > PerfTierChangeTrendLength) {
        AdjustTier(adjustment);
        _trendCount = 0;
    }
}

void PerformanceSystem::AdjustTier(int step)
{
    const int current = _currentTierData ? _currentTierData->TierIndex : 0;
    // A positive step lowers quality. At either end the clamp applies the same tier again: index 6
    // plus 1 stays 6.
    ApplyTier(Tiers()[static_cast<std::size_t>(std::clamp(current + step, 0, static_cast<int>(Tiers().size()) - 1))]);
}

std::string PerformanceSystem::CurrentTierName() const
{
    return _currentTierData ? EnumName(_currentTierData->Tier) : std::string();
}

} // namespace Quadrel::Core
