#pragma once

#include "Core/Service/Tracking/IFpsTrackService.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IApplicationEventHandler;
class PerformanceSystem;

/// What the frame-time tracker works with. `TrackFrameTime` hands one sample (phase, user data, milliseconds) to
/// the automatic analytics; the performance system, when there is one, names the quality tier and its dpi.
struct FpsTrackServices
{
    std::shared_ptr<IApplicationEventHandler> AppEvents;
    std::shared_ptr<PerformanceSystem> Performance;
    std::function<void(Corvane::Metrics::Analytics::GamePhase, const std::string&, double)> TrackFrameTime;
    std::string BuildNumber;
    float ScreenDpi = 0;
};

/// Samples every third frame's duration for the automatic analytics, labelled with the build, the quality tier and
/// the screen's density, under the game phase that the screens set.
class FpsTrackService final : public IFpsTrackService
{
public:
    static constexpr int FrameToSkip = 3;

    explicit FpsTrackService(FpsTrackServices services);

    bool OnStartInteractive() override;
    void SetGamePhase(Corvane::Metrics::Analytics::GamePhase phase) override { _phase = phase; }
    Corvane::Metrics::Analytics::GamePhase CurrentGamePhase() const { return _phase; }

private:
    void OnFrame(float deltaSeconds);

    FpsTrackServices _s;
    Corvane::Metrics::Analytics::GamePhase _phase = Corvane::Metrics::Analytics::GamePhase::InGame;
    int _frames = 0;
    /// The user data of the samples, and the tier and its dpi that it was written for.
    std::optional<std::string> _label;
    std::string _labelTier;
    float _labelTierDpi = 0;
    bool _interactive = false;

    /// The frames, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
