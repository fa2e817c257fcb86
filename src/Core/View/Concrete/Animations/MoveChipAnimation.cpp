/*
 * `StartAnimation` puts the text back at its home and starts `Play`, a coroutine that awaits three
 * tweens in turn: fade in, flight, shrink. The tweens are owned by the component, so
 * `Platform::Tweens::Kill(*this)` reaches them on a restart and on destruction.
 */
#include "Core/View/Concrete/Animations/MoveChipAnimation.h"

#include "Platform/Quick/Text.h"
#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

void MoveChipAnimation::Awake()
{
    if (_mainObject)
        _mainObject->setVisible(false);
}

void MoveChipAnimation::OnDestroy()
{
    Platform::Tweens::Kill(*this);
}

void MoveChipAnimation::GoHome()
{
    if (_mainObject && _start)
        _mainObject->setPosition(_start->position());
}

Platform::TweenHandle MoveChipAnimation::Tween(double duration, std::function<void(float)> set)
{
    auto tween = Platform::Tweens::Value(this, 0, 1, duration, std::move(set));
    tween->SetEase(Platform::Ease::Linear);
    return tween;
}

void MoveChipAnimation::StartAnimation(const std::string& text, Platform::Vector2 endPosition,
                                       std::function<void()> onFinish)
{
    if (!_mainObject)
        return;
    if (_sequence)
        StopRoutine(_sequence);
    // A tween left alive would go on moving or fading the text after it has been sent home.
    Platform::Tweens::Kill(*this);
    GoHome();
    Platform::SetPlainText(*_mainObject, text);
    _sequence = StartRoutine(Play(endPosition, std::move(onFinish)));
}

Platform::Routine MoveChipAnimation::Play(Platform::Vector2 endPosition, std::function<void()> onFinish)
{
    QPointer<QQuickItem> text = _mainObject;
    text->setVisible(true);
    text->setScale(1);
    // The fade starts at the current opacity: from 0.4, half way through, it shows 0.4 + 0.6 * 0.5
    // = 0.7.
    const double opacity = text->opacity();
    co_await Tween(FadeIn.TotalSeconds(), [text, opacity](float t) {
        if (text)
            text->setOpacity(opacity + (1 - opacity) * t);
    })->Completion();
    const QPointF from = text->position();
    co_await Tween(Flight.TotalSeconds(), [text, from, endPosition](float t) {
        if (text)
            text->setPosition({from.x() + (endPosition.X - from.x()) * t, from.y() + (endPosition.Y - from.y()) * t});
    })->Completion();
    co_await Tween(AnimationTime, [text](float t) {
        if (!text)
            return;
        text->setScale(1 - t);
        text->setOpacity(1 - t);
    })->Completion();
    text->setVisible(false);
    GoHome();
    // The handle is emptied before the callback, so a flight started from there does not try to
    // stop this routine, and its own handle is not overwritten.
    _sequence = {};
    if (onFinish)
        onFinish();
}

} // namespace Quadrel::Core
