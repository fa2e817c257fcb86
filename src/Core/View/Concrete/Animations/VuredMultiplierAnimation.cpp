/*
 * `Play` builds a sequence that scales the digits and calls `IncreaseMultiplier` on the way to
 * change the value; `Show` cuts a sequence short and sets the value directly. `_sequence` holds
 * the latest pop, so that `Play`, `Show` and the destructor can kill it.
 */
#include "Core/View/Concrete/Animations/VuredMultiplierAnimation.h"

#include "Core/Utils/Util.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Tween/Tweens.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// The starting scale is read through a getter and the item is held by a QPointer, so a destroyed
// item reads as 0 and is not written.
Platform::TweenHandle ScaleTo(const Object* owner, const QPointer<QQuickItem>& item, float to, double seconds)
{
    return Platform::Tweens::To<float>(
        owner, [item] { return item ? static_cast<float>(item->scale()) : 0.f; },
        [item](const float& scale) {
            if (item)
                item->setScale(scale);
        },
        to, seconds, [](float from, float end, float t) { return from + (end - from) * t; });
}

} // namespace

VuredMultiplierAnimation::VuredMultiplierAnimation(QQuickItem& item) :
    _item(&item), _first(&Platform::FieldOf(item, "firstDigit")), _second(&Platform::FieldOf(item, "secondDigit")),
    _secondParent(&Platform::FieldOf(item, "secondDigitParent"))
{}

VuredMultiplierAnimation::~VuredMultiplierAnimation()
{
    if (_sequence)
        _sequence->Kill();
}

void VuredMultiplierAnimation::IncreaseMultiplier(int multiplier)
{
    const int shown = std::clamp(multiplier, 0, MaxShown);
    const bool twoDigits = shown >= MaxMultiplier;
    // 37 shows as 3 and 7, and 123 is clamped to 99. For 7 the first digit takes 7; the second
    // takes 7 as well but is hidden with its parent.
    if (_first)
        _first->setProperty("digit", twoDigits ? shown / 10 : shown);
    if (_second)
        _second->setProperty("digit", shown % 10);
    // A value below 10 shows one digit, whatever came before it.
    if (_secondParent)
        _secondParent->setVisible(twoDigits);
}

void VuredMultiplierAnimation::Show(int multiplier)
{
    if (const auto pop = std::move(_sequence))
        pop->Kill();
    // A pop killed midway leaves the digits at whatever size they had reached.
    for (QQuickItem* digit : {_first.data(), _second.data()})
        if (digit)
            digit->setScale(1);
    IncreaseMultiplier(multiplier);
}

Platform::TweenHandle VuredMultiplierAnimation::Play(int multiplier)
{
    if (_sequence)
        _sequence->Kill();
    auto sequence = Platform::Tweens::NewSequence(this);
    sequence->AppendCallback(Weak(this, [this] {
        if (_item)
            QMetaObject::invokeMethod(_item, "burstStars");
    }));
    sequence->Append(*ScaleTo(this, _first, 0.5f, 0.15));
    sequence->Append(*ScaleTo(this, _first, 2.f, 0.15));
    sequence->Join(*ScaleTo(this, _second, 2.f, 0.15));
    // The value changes at the peak, 0.3 seconds into a pop of 0.55. A pop killed before this
    // point never sets its value, which is why `Show` sets one itself.
    sequence->AppendCallback(Weak(this, [this, multiplier] { IncreaseMultiplier(multiplier); }));
    sequence->Append(*ScaleTo(this, _first, 1.f, 0.25));
    sequence->Join(*ScaleTo(this, _second, 1.f, 0.25));
    _sequence = sequence;
    return sequence;
}

} // namespace Quadrel::Core
