/*
 * Advances top-level tweens on each animation tick and asks for another frame only while one of
 * them is playing. Killed tweens stay listed until the end of the next tick, which is why the
 * queries check for activity.
 */
#include "Platform/Tween/TweenRunner.h"

#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Platform {

TweenRunner& TweenRunner::Current()
{
    return RunScoped<TweenRunner>();
}

TweenRunner::TweenRunner()
{
    _frames.Add(MainLoop::Current().OnAnimate, this, &TweenRunner::Animate);
}

void TweenRunner::Add(const TweenHandle& tween)
{
    _tweens.push_back(tween);
    MainLoop::RequestFrame();
}

void TweenRunner::Remove(const Tween& tween)
{
    // Drops the tween without killing it or running callbacks; a sequence uses this to take over a
    // child.
    std::erase_if(_tweens, [&](const TweenHandle& playing) { return playing.get() == &tween; });
}

int TweenRunner::Kill(const Object* target, bool complete)
{
    int killed = 0;
    // Works on a copy because kill and completion callbacks may add or remove tweens. Children of
    // sequences are not in the list, so they are not matched by target here.
    const auto tweens = _tweens;
    for (const auto& tween : tweens)
        if (tween->IsActive() && tween->IsFor(target)) {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

bool TweenRunner::IsTweening(const Object* target) const
{
    return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->IsActive() && tween->IsFor(target); });
}

std::size_t TweenRunner::PlayingCount() const
{
    // Paused tweens count too.
    return static_cast<std::size_t>(
        std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::Animate()
{
    // Tweens made by callbacks during this pass are not in the copy and get their first step on a
    // later frame.
    const auto tweens = _tweens;
    for (const auto& tween : tweens)
        if (tween->IsPlaying())
            tween->Advance(tween->_realTime ? MainLoop::RealDeltaTime() : MainLoop::DeltaTime());
    std::erase_if(_tweens, [](const TweenHandle& tween) { return !tween->IsActive(); });
    // A paused tween waits for `Play`, which comes with a frame of its own.
    if (std::ranges::any_of(_tweens, [](const TweenHandle& tween) { return tween->IsPlaying(); }))
        MainLoop::RequestFrame();
}

} // namespace Platform
