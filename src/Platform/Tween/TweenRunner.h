#pragma once

#include "Platform/Tween/Tween.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <cstddef>
#include <vector>

namespace Platform {

/// Plays the tweens of this run of the app, once a frame.
class TweenRunner : public virtual Object
{
public:
    static TweenRunner& Current();

    TweenRunner();

    void Add(const TweenHandle& tween);
    void Remove(const Tween& tween);
    /// Kills the playing tweens of `target`; answers how many.
    int Kill(const Object* target, bool complete = false);
    bool IsTweening(const Object* target) const;
    std::size_t PlayingCount() const;

private:
    void Animate();

    std::vector<TweenHandle> _tweens;
    Runtime::Subscriptions _frames;
};

} // namespace Platform
