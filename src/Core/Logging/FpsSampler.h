#pragma once

#include <functional>
#include <string>

namespace Quadrel::Core {

/// The sampling of frame rates: the extremes follow every frame, the average only the samples taken every `snapRate`
/// seconds of unscaled time. `showSample` receives the label text of each sample ("60 FPS").
class FpsSampler
{
public:
    static constexpr float DefaultSnapRate = 5.0F;

    explicit FpsSampler(std::function<void(const std::string&)> showSample) : _showSample(std::move(showSample)) {}

    /// Once per rendered frame, with its unscaled duration and the unscaled time now.
    void OnFrame(float unscaledDeltaTime, double unscaledTime);
    void StartFpsSnapsWithInterval(float interval, double unscaledTime);
    void ResetFpsSnaps();
    /// Logs the statistics since the last reset, then resets them. Without any sample the average is NaN.
    void LogFpsAverage(const std::string& loggerTag);

    float snapRate = DefaultSnapRate;

private:
    void TakeSample(double unscaledTime);

    std::function<void(const std::string&)> _showSample;
    float _currentFps = 0;
    float _highestFps = 0;
    float _lowestFps = 0;
    float _fpsSnapsTotal = 0;
    int _fpsSnapCounter = 0;
    double _timer = 0;
};

} // namespace Quadrel::Core
