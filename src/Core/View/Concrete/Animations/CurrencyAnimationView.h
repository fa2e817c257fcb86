#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

/// The fly-in's looks, one QML file per currency. Fields: `amountText` (at its start), `particles` (whose children
/// fly), `explosion` (a ring that pops at the target), the markers `startMarker` and `targetMarker`, and optionally
/// `textStartMarker` and `textTargetMarker` (where the amount starts and where it flies to, when not its own place
/// and the particles' target). The root gives `maxCurve` (the bend of the curves in canvas units),
/// `textTweenDisabled` (the amount stays put and the fly-in ends a second after the count-up), and, for the tickets,
/// `overlayImage` and `losing` (a loss runs the lose form: particles leave the counter and no progress is reported).
///
/// The timeline: particles set off `ParticleDelay` apart and fly for `ParticleFlight`; the count-up starts as the
/// first arrives and always takes `CountUpDuration`, reported once a frame from 0 to exactly 1; then the amount flies
/// in over `TextFlight`, shrinking to a quarter.
class CurrencyAnimationView final : public MonoView, public ICurrencyAnimationView
{
public:
    static constexpr TimeSpan ParticleFlight = TimeSpan::FromSeconds(0.9);
    static constexpr TimeSpan ParticleDelay = TimeSpan::FromSeconds(0.07);
    /// From the start until the particles set off.
    static constexpr TimeSpan LaunchDelay = TimeSpan::FromSeconds(0.2);
    static constexpr TimeSpan CountUpDuration = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan TextFlight = TimeSpan::FromSeconds(1);
    /// How long the amount stays when it does not fly.
    static constexpr TimeSpan TextHold = TimeSpan::FromSeconds(1);

    void SetListener(Handle<ICurrencyAnimationListener> listener) override { _listener = std::move(listener); }
    Task<CurrencyAnimationData> StartAnimation(CurrencyAnimationData data) override;

    std::string AmountText() const;
    bool IsLosing() const { return _losing; }

protected:
    void Awake() override;

private:
    void SetTargetPosition(Platform::Vector2 target);
    void SetAmount(std::int64_t amount);
    Platform::Routine Clip();
    Platform::Routine CountUp();
    Platform::Routine OnAnimationEnd();
    void Complete();
    void Report(float progress);

    Handle<ICurrencyAnimationListener> _listener;
    std::optional<TaskCompletionSource<CurrencyAnimationData>> _animationTcs;
    CurrencyAnimationData _animationData;
    std::vector<Platform::TweenHandle> _tweens;
    Platform::Vector2 _startPosition{};
    Platform::Vector2 _targetPosition{};
    Platform::Vector2 _textTargetPosition{};
    Platform::Vector2 _textInitialPosition{};
    double _textInitialScale = 1;
    bool _isTextTargetDifferent = false;
    bool _losing = false;
};

} // namespace Quadrel::Core
