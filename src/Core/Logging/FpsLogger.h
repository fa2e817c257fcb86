#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// Samples the frame rate and logs its average; the view layer implements it over a label and the frame callback.
class IFpsLoggerBehaviour : public virtual Runtime::Object
{
public:
    virtual void StartFpsSnapsWithInterval(float interval) = 0;
    virtual void LogFpsAverage(const std::string& loggerTag) = 0;
};

class IFpsLogger : public virtual Runtime::Object
{
public:
    virtual void SetLogger(std::shared_ptr<IFpsLoggerBehaviour> logger) = 0;
    virtual void StartFpsSnapsWithInterval(float interval) = 0;
};

/// Passes the calls on to a sampler once one is set; before that they do nothing.
class FpsLogger final : public IFpsLogger
{
public:
    void SetLogger(std::shared_ptr<IFpsLoggerBehaviour> logger) override { _logger = std::move(logger); }
    void StartFpsSnapsWithInterval(float interval) override;
    void LogFpsAverage(const std::string& loggerTag);

private:
    std::shared_ptr<IFpsLoggerBehaviour> _logger;
};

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
