/*
 * Drives image items, lights and a badge from component callbacks. Three of the animators and the
 * lights run as routines that sleep between steps, except that ImageSequenceAnimator counts frame
 * time itself in Update. The sprite animators write through Show, which skips a missing image.
 */
#include "Engine/Effects/ImageAnimators.h"

#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Engine {
namespace {

void Show(QQuickItem* image, const Sprite& sprite)
{
    if (image)
        image->setProperty("source", QString::fromStdString(sprite));
}

} // namespace

void AnimatedImage::Init(std::vector<Sprite> sprites, double stepTime)
{
    _sprites = std::move(sprites);
    _stepTime = stepTime;
    _areSpritesSet = true;
    // An empty sequence has no first sprite to show.
    if (!_sprites.empty())
        Show(_image, _sprites.front());
    // A running loop starts over, so the new list begins at its first sprite with the new step
    // time.
    if (_animation.IsRunning())
        StartAnimating();
}

void AnimatedImage::StartAnimating()
{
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
        Show(_image, _sprites[index]);
        co_await Platform::Wait::Seconds{_stepTime};
    }
}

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
    // With `Fps` 0.1, 0.05 carried and a frame of 0.27, the total of 0.32 gives three steps and
    // carries 0.02 on. Dropping the rest instead would make the sequence run slow.
    while (_currentDeltaTime >= Fps) {
        _currentDeltaTime -= Fps;
        _index = (_index + 1) % Sprites.size();
        Show(_image, Sprites[_index]);
    }
}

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
            // The wait comes first, so the image keeps what it shows for one interval before the
            // first sprite replaces it.
            co_await Platform::Wait::Seconds{DurationBetween};
            Show(_image, Sprites[index]);
        }
}

void LightDecorator::OnEnable()
{
    StartRoutine(Flip());
}

Platform::Routine LightDecorator::Flip()
{
    // Has no end of its own; the wait in each round is what lets other work run.
    for (bool evenOnes = true;; evenOnes = !evenOnes) {
        Light(evenOnes);
        co_await Platform::Wait::Seconds{SecondsPerFlip};
    }
}

void LightDecorator::Light(bool evenOnes)
{
    // Light 3 is lit when `evenOnes` is false, since both sides of the comparison are then false.
    // Opacity is used, so a dark light keeps its place in a QML row.
    for (std::size_t index = 0; index < _lights.size(); ++index)
        if (QQuickItem* light = _lights[index])
            light->setOpacity((index % 2 == 0) == evenOnes ? 1 : 0);
}

void BadgeView::UpdateBadge(int count)
{
    if (count < 1) {
        UpdateBadge(false);
        return;
    }
    UpdateBadge(true);
    if (_badgeText)
        Platform::SetPlainText(*_badgeText, std::to_string(count));
}

void BadgeView::UpdateBadge(bool visible)
{
    if (_badge)
        _badge->setVisible(visible);
}

} // namespace Quadrel::Engine
