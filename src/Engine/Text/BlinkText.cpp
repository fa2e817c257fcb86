#include "Engine/Text/BlinkText.h"

#include "Platform/Tween/Tweens.h"

#include <charconv>

namespace Quadrel::Engine {

void BlinkText::OnEnable()
{
    if (_sequence)
        _sequence->Kill();
    if (!_text || _duration <= 0)
        return;
    _text->setOpacity(0);
    // One looping tween over the whole cycle: in over the first third, shown, out over the last third.
    _sequence = Platform::Tweens::Value(this, 0, 1, _duration, [text = _text](float progress) {
        if (text)
            text->setOpacity(std::clamp(std::min(progress * 3, (1 - progress) * 3), 0.f, 1.f));
    });
    _sequence->SetEase(Platform::Ease::Linear).SetLoops(Platform::Tween::Endless);
}

void BlinkText::OnDisable()
{
    if (_sequence)
        _sequence->Kill();
    _sequence.reset();
    if (_text)
        _text->setOpacity(0);
}

} // namespace Quadrel::Engine
