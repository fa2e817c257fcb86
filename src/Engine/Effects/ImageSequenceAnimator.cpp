#include "Engine/Effects/ImageSequenceAnimator.h"

#include "Engine/Effects/SpriteImage.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {
std::optional<double> ImageSequenceAnimator::UpdateDueIn() const
{
    // Time is carried from frame to frame, so it needs them all.
    return Sprites.empty() || Fps <= 0 ? std::nullopt : std::optional(0.0);
}

void ImageSequenceAnimator::Update()
{
    // Without time per sprite the catching up below would never end.
    if (Sprites.empty() || Fps <= 0)
        return;
    _currentDeltaTime += Runtime::MainLoop::DeltaTime();
    while (_currentDeltaTime >= Fps) {
        _currentDeltaTime -= Fps;
        _index = (_index + 1) % Sprites.size();
        ShowSprite(_image, Sprites[_index]);
    }
}

} // namespace Quadrel::Engine
