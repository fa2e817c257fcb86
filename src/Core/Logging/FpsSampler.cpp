/*
 * Turns frame durations into whole frame rates, rounding down: a frame of 0.0167 seconds counts as
 * 59. `OnFrame` updates the extremes first, then takes a sample once the time passes `_timer`,
 * which each sample moves on by `snapRate`.
 */
#include "Core/Logging/FpsSampler.h"

#include "Core/Logging/Logger.h"

#include <cmath>
#include <limits>

namespace Quadrel::Core {

void FpsSampler::OnFrame(float unscaledDeltaTime, double unscaledTime)
{
    // A frame of no measurable length counts as the largest finite rate rather than an infinite one.
    const float rate = unscaledDeltaTime > 0 ? 1.0F / unscaledDeltaTime : std::numeric_limits<float>::max();
    _currentFps = std::trunc(std::min(rate, std::numeric_limits<float>::max()));
    if (_currentFps > _highestFps)
        _highestFps = _currentFps;
    // Zero marks a lowest rate that has not been set, so the first frame after a reset fills it
    // in.
    if (_lowestFps <= 0 || _currentFps < _lowestFps)
        _lowestFps = _currentFps;
    if (unscaledTime > _timer)
        TakeSample(unscaledTime);
}

void FpsSampler::TakeSample(double unscaledTime)
{
    _fpsSnapsTotal += _currentFps;
    ++_fpsSnapCounter;
    if (_showSample)
        _showSample(Runtime::Format("{0} FPS", _currentFps));
    _timer = unscaledTime + snapRate;
}

void FpsSampler::StartFpsSnapsWithInterval(float interval, double unscaledTime)
{
    snapRate = interval;
    ResetFpsSnaps();
    // Sampling at once, after the reset, gives the average a first entry: the rate of the latest
    // frame.
    TakeSample(unscaledTime);
}

void FpsSampler::ResetFpsSnaps()
{
    _fpsSnapsTotal = 0;
    _fpsSnapCounter = 0;
    _highestFps = 0;
    _lowestFps = 0;
}

void FpsSampler::LogFpsAverage(const std::string& loggerTag)
{
    const float average = _fpsSnapsTotal / static_cast<float>(_fpsSnapCounter);
    Logger::Info("Fps info for {0}:\nAverage: {1}\nHighest:{2}\nLowest:{3}", loggerTag, average, _highestFps,
                 _lowestFps);
    ResetFpsSnaps();
}

} // namespace Quadrel::Core
