/*
 * Shows the winter container and runs one endless fade per light. StartAnimations fills
 * `_lightSequence` with the running fades and StopLights empties it, so a restart first ends the
 * earlier set.
 */
#include "Core/View/Concrete/Theme/WinterLights.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

void WinterThemeApplierTableView::Activate()
{
    if (_winterUIContainer)
        _winterUIContainer->SetActive(true);
}

void WinterThemeApplierTableView::Deactivate()
{
    if (_winterUIContainer)
        _winterUIContainer->SetActive(false);
}

void WinterThemeApplierTableView::StartAnimations()
{
    if (!NodeOrNull() || !GetNode().ActiveInHierarchy())
        return;
    StopLights();
    // Each light goes there and back on its own loop, from the alpha it has now, so that they stay in step.
    for (std::size_t i = 0; i < _lights.size(); ++i) {
        // A QPointer turns null when its item is destroyed; the copy in the lambda lets a running
        // fade outlive its light.
        const QPointer<QQuickItem> light = _lights[i];
        if (!light)
            continue;
        // With alphas 0.3 and 0.8, light 0 rises from 0.3 to 1 while light 1 falls from 0.8 to 0.
        const auto fade = Platform::Tweens::Value(this, static_cast<float>(light->opacity()), i % 2 == 0 ? 1.f : 0.f,
                                                  LightFadeSeconds, [light](float alpha) {
                                                      if (light)
                                                          light->setOpacity(alpha);
                                                  });
        fade->SetLoops(Platform::Tween::Endless, Platform::LoopType::Yoyo);
        _lightSequence.push_back(fade);
    }
}

void WinterThemeApplierTableView::StopLights()
{
    for (const auto& tween : std::exchange(_lightSequence, {}))
        tween->Kill();
}

} // namespace Quadrel::Core
