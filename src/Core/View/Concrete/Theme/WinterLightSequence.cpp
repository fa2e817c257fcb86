#include "Core/View/Concrete/Theme/WinterLightSequence.h"

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

void WinterLightSequence::Play(const Object* owner, const std::vector<QPointer<QQuickItem>>& lights)
{
    Stop();
    // Each light goes there and back on its own loop, from the alpha it has now, so that they stay in step.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const QPointer<QQuickItem> light = lights[i];
        if (!light)
            continue;
        const auto fade = Platform::Tweens::Value(owner, static_cast<float>(light->opacity()), i % 2 == 0 ? 1.f : 0.f,
                                                  LightFade.TotalSeconds(), [light](float alpha) {
                                                      if (light)
                                                          light->setOpacity(alpha);
                                                  });
        fade->SetLoops(Platform::Tween::Endless, Platform::LoopType::Yoyo);
        _fades.push_back(fade);
    }
}

void WinterLightSequence::Stop()
{
    for (const auto& fade : std::exchange(_fades, {}))
        fade->Kill();
}

} // namespace Quadrel::Core
