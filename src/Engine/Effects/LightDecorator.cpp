/*
 * Lights alternate by index parity in an endless routine started on enable; a destroyed light is
 * skipped without shifting the turns of the others.
 */
#include "Engine/Effects/LightDecorator.h"

namespace Quadrel::Engine {

void LightDecorator::OnEnable()
{
    StartRoutine(Flip());
}

Platform::Routine LightDecorator::Flip()
{
    for (bool evenOnes = true;; evenOnes = !evenOnes) {
        Light(evenOnes);
        co_await Platform::Wait::Seconds{SecondsPerFlip};
    }
}

void LightDecorator::Light(bool evenOnes)
{
    for (std::size_t index = 0; index < _lights.size(); ++index)
        if (QQuickItem* light = _lights[index])
            light->setOpacity((index % 2 == 0) == evenOnes ? 1 : 0);
}

} // namespace Quadrel::Engine
