/*
 * Turns the update loop's frames into analytics samples: every third frame's duration goes to the
 * callback in milliseconds. Each sample carries the phase last set and a cached label of build,
 * tier and densities, and without a callback the frames are only counted.
 */
#include "Core/Service/Tracking/FpsTrackService.h"

#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Runtime/Format.h"

#include <utility>

namespace Quadrel::Core {

using Corvane::Metrics::Analytics::GamePhase;

FpsTrackService::FpsTrackService(FpsTrackServices services) : _s(std::move(services))
{
    if (_s.AppEvents)
        _subscriptions.Add(_s.AppEvents->UpdateLoop(), this, [this](float deltaSeconds) { OnFrame(deltaSeconds); });
}

bool FpsTrackService::OnStartInteractive()
{
    if (std::exchange(_interactive, true))
        return false;
    _phase = GamePhase::InMainMenu;
    return true;
}

void FpsTrackService::OnFrame(float deltaSeconds)
{
    // Calls one and two return here and the third is sampled. Its own delta is sent, not the sum
    // of the three.
    if (++_frames < FrameToSkip)
        return;
    _frames = 0;
    if (!_s.TrackFrameTime)
        return;
    std::string tier = _s.Performance ? _s.Performance->CurrentTierName() : std::string();
    const float tierDpi = _s.Performance ? _s.Performance->CurrentDpi : 0.0F;
    // The label changes only with the tier, so it is written anew only then.
    if (!_label || tier != _labelTier || tierDpi != _labelTierDpi) {
        _label = Runtime::Format("{0}:{1}:{2}:{3}", _s.BuildNumber, tier, _s.ScreenDpi, tierDpi);
        _labelTier = std::move(tier);
        _labelTierDpi = tierDpi;
    }
    _s.TrackFrameTime(_phase, *_label, static_cast<double>(deltaSeconds) * 1000.0);
}

} // namespace Quadrel::Core
