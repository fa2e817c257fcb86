#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenRunner.h"
#include "Platform/Tween/Tweener.h"

// The tweens that the game makes. Each starts playing at once; see `Tween` for what they promise.

namespace Platform::Tweens {

/// A tween of any value that `mix` can blend, for `target` (or for nobody when null).
template <class Value, class Mix>
TweenHandle To(const Object* target, std::function<Value()> get, std::function<void(const Value&)> set, Value end,
               double duration, Mix mix)
{
    auto tween = std::make_shared<Tweener<Value>>(target, std::move(get), std::move(set), std::move(mix),
                                                  std::move(end), duration);
    TweenRunner::Current().Add(tween);
    return tween;
}

TweenHandle MoveLocal(Node& node, Vector3 to, double duration);
TweenHandle Move(Node& node, Vector3 to, double duration);
TweenHandle MoveAnchored(Node& node, Vector2 to, double duration);
TweenHandle Scale(Node& node, Vector3 to, double duration);
TweenHandle Scale(Node& node, float to, double duration);
/// Turns the local rotation the shorter way round to `degrees`.
TweenHandle Rotate(Node& node, float degrees, double duration);
TweenHandle Size(Node& node, Vector2 to, double duration);
/// The node's group opacity.
TweenHandle Fade(Node& node, float to, double duration);
/// Feeds `set` with values from `from` to `to`.
TweenHandle Value(const Object* owner, float from, float to, double duration, std::function<void(float)> set);
/// Calls `action` after `delay` seconds, unless `owner` is gone by then.
TweenHandle DelayedCall(const Object* owner, double delay, Action action);
std::shared_ptr<Sequence> NewSequence(const Object* target = nullptr);

/// Kills the tweens that play for `target`; answers how many.
int Kill(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

} // namespace Platform::Tweens
