/*
 * Cycles an image through a sprite list in a routine that waits between sprites and wraps to the
 * first after the last.
 */
#include "Engine/Effects/AnimatedImage.h"

#include "Engine/Effects/SpriteImage.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Engine {
void AnimatedImage::Init(std::vector<Sprite> sprites, double stepTime)
{
    _sprites = std::move(sprites);
    _stepTime = stepTime;
    _areSpritesSet = true;
    // An empty sequence has no first sprite to show.
    if (!_sprites.empty())
        ShowSprite(_image, _sprites.front());
    // Restarting begins the new list at its first sprite, without sitting out the old wait.
    if (_animation.IsRunning())
        StartAnimating();
}

void AnimatedImage::StartAnimating()
{
    // Ends an earlier loop, so that two never drive one image.
    Stop();
    if (NodeOrNull() && GetNode().ActiveInHierarchy())
        _animation = StartRoutine(Animate());
}

void AnimatedImage::Stop()
{
    StopRoutine(_animation);
    _animation = {};
}

Platform::Routine AnimatedImage::Animate()
{
    if (!_areSpritesSet || _sprites.empty() || _stepTime <= 0)
        co_return;
    for (std::size_t index = 0;; index = (index + 1) % _sprites.size()) {
        ShowSprite(_image, _sprites[index]);
        co_await Platform::Wait::Seconds{_stepTime};
    }
}

} // namespace Quadrel::Engine
