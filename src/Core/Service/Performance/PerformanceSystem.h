#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IApplicationEventHandler;

enum class EPerformanceTier { Lowest = 0, Low = 1, LowMedium = 2, Medium = 3, MediumHigh = 4, High = 5, Highest = 6 };
QUADREL_ENUM(EPerformanceTier, Lowest, Low, LowMedium, Medium, MediumHigh, High, Highest)

/// One step of quality: how often to draw and at what share of the resolution.
struct TierData
{
    int TierIndex = 0;
    int TargetFrameRate = 60;
    float RenderScale = 1;
    bool AllowShadows = true;
    EPerformanceTier Tier = EPerformanceTier::Highest;

    std::string ToString() const;
};

/// Measures the frame rate every five seconds and steps the app down a table of quality tiers when it keeps
/// missing its target, and up again when it keeps making it.
class PerformanceSystem final : public virtual Object
{
public:
    static constexpr int PerfTierChangeTrendLength = 3;
    static constexpr float GoodFPSScale = 0.94f;
    static constexpr float PoorFPSScale = 0.88f;
    static constexpr float CalibrationInterval = 5.0f;

    explicit PerformanceSystem(const std::shared_ptr<IApplicationEventHandler>& events);

    /// One frame of `unscaledSeconds`; the app's frames do this by themselves.
    void Calibrate(float unscaledSeconds);
    /// Judges a measured frame rate, as each window of calibration does.
    void Evaluate(float framesPerSecond);
    void IncreaseQuality() { AdjustTier(-1); }
    void DecreaseQuality() { AdjustTier(1); }

    std::string CurrentTierName() const;
    const std::optional<TierData>& CurrentTier() const { return _currentTierData; }
    int TargetFps() const { return _targetFPS; }
    bool IsCalibrationOn() const { return _isInitialized; }
    float CurrentDpi = 0;

    static const std::array<TierData, 7>& Tiers();

private:
    void ApplyTier(const TierData& tier);
    void AdjustTier(int step);

    /// The frames, which calibrate it.
    Runtime::Subscriptions _update;
    std::optional<TierData> _currentTierData;
    int _targetFPS = 60;
    float _initialDpi = 0;
    bool _fpsTrendingDown = false;
    int _trendCount = 0;
    float _accumulatedDelta = 0;
    float _lastCalibrationTime = 0;
    int _frameCount = 0;
    int _lastCalibrationFrameCount = 0;
    bool _isInitialized = false;
};

} // namespace Quadrel::Core
