#include "Engine/Effects/SimpleImageIterator.h"

#include "Engine/Effects/SpriteImage.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {
void SimpleImageIterator::OnEnable()
{
    _loop = StartRoutine(Iterate());
}

Platform::Routine SimpleImageIterator::Iterate()
{
    // An empty list, or no time between sprites, would go round without ever waiting.
    if (Sprites.empty() || DurationBetween <= 0)
        co_return;
    while (GetNode().ActiveInHierarchy())
        for (std::size_t index = 0; index < Sprites.size(); ++index) {
            co_await Platform::Wait::Seconds{DurationBetween};
            ShowSprite(_image, Sprites[index]);
        }
}

} // namespace Quadrel::Engine
