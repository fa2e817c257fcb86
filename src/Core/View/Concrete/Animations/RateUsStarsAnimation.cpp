/*
 * After the first frame `Turn` records where the stars lie, then loops without end: each step
 * gives the stars their next slots, starts a tween for each and waits for the tweens' length.
 * `OnDestroy` kills the tweens owned by the component.
 */
#include "Core/View/Concrete/Animations/RateUsStarsAnimation.h"

#include "Platform/Tween/Tweens.h"

namespace Quadrel::Core {

RateUsStarsAnimation::RateUsStarsAnimation(const std::array<QQuickItem*, StarCount>& stars, TimeSpan duration) :
    _duration(duration)
{
    for (int i = 0; i < StarCount; ++i)
        _stars[i] = stars[i];
}

// Slots 1 and 4 neighbour the front slot 0 in the ring; 2 and 3 lie at the back.
int RateUsStarsAnimation::OrderOf(int slot)
{
    switch (slot) {
    case 0: return 5;
    case 1:
    case 4: return 3;
    default: return 1;
    }
}

void RateUsStarsAnimation::Start()
{
    StartRoutine(Turn());
}

void RateUsStarsAnimation::OnDestroy()
{
    Platform::Tweens::Kill(*this);
}

Platform::Routine RateUsStarsAnimation::Turn()
{
    // The layout is final only once the popup has been drawn.
    co_await Platform::Wait::EndOfFrame{};
    for (int i = 0; i < StarCount; ++i)
        if (_stars[i])
            _slots[i] = {_stars[i]->position(), _stars[i]->scale(), _stars[i]->opacity()};
    // `step` runs from 1 to 5 and back to 1; at 5 the stars head for their own first slots.
    for (int step = 1;; step = step % StarCount + 1) {
        for (int i = 0; i < StarCount; ++i) {
            QPointer<QQuickItem> star = _stars[i];
            if (!star)
                continue;
            // Star 3 at step 4 goes to slot 7 % 5 = 2.
            const int slot = (i + step) % StarCount;
            star->setZ(OrderOf(slot));
            // The move starts from where the star is now, so a tween that stopped a little short
            // causes no jump.
            const Slot from{star->position(), star->scale(), star->opacity()};
            const Slot to = _slots[slot];
            auto move = Platform::Tweens::Value(this, 0, 1, _duration.TotalSeconds(), [star, from, to](float t) {
                if (!star)
                    return;
                star->setPosition(from.Position + (to.Position - from.Position) * t);
                star->setScale(from.Scale + (to.Scale - from.Scale) * t);
                star->setOpacity(from.Opacity + (to.Opacity - from.Opacity) * t);
            });
            move->SetEase(Platform::Ease::Linear);
        }
        co_await Platform::Wait::Seconds{_duration.TotalSeconds()};
    }
}

} // namespace Quadrel::Core
