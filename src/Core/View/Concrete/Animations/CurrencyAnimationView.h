#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"

#include <vector>

namespace Quadrel::Core {

/// The fly-in's looks, one QML file per currency. Fields: `amountText` (at its start), `particles` (whose children
/// fly), `explosion` (a ring that pops at the target) and the markers `startMarker` and `targetMarker`; the root
/// gives `maxCurve`, the bend of the curve in canvas units. Particles set off `ParticleDelay` apart and fly for
/// `Duration`; each arrival is reported as progress; then the amount follows them in, shrinking to a quarter.
class CurrencyAnimationView final : public MonoView, public ICurrencyAnimationView
{
public:
    static constexpr double Duration = 0.9;
    static constexpr double ParticleDelay = 0.07;
    static constexpr double TextFlight = 0.45;

    void SetListener(Handle<ICurrencyAnimationListener> listener) override { _listener = std::move(listener); }
    Task<CurrencyAnimationData> StartAnimation(CurrencyAnimationData data) override;

    std::string AmountText() const;

protected:
    void Awake() override;

private:
    Platform::Routine Play(CurrencyAnimationData data);
    void Report(float progress);

    Handle<ICurrencyAnimationListener> _listener;
    std::optional<TaskCompletionSource<CurrencyAnimationData>> _animationTcs;
    std::vector<Platform::TweenHandle> _tweens;
    int _arrived = 0;
};

} // namespace Quadrel::Core
