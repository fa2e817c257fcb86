/*
 * Builds ready-made tweens for common node properties by pairing a getter, a setter and a way to
 * mix. Most node properties go through one helper that takes member functions; rotation brings its
 * own mix, and delayed calls are tweens that show nothing. Killing and querying by target are
 * passed on to the current runner.
 */
#include "Platform/Tween/Tweens.h"

#include <cmath>

namespace Platform::Tweens {
namespace {

template <class V> V Lerp(const V& from, const V& to, float t)
{
    // The factor is not clamped, so eases that overshoot carry the value past its ends.
    return from + (to - from) * t;
}

template <class V> TweenHandle OfNode(Node& node, V (Node::*get)() const, void (Node::*set)(V), V to, double duration)
{
    // The closures keep a plain pointer, not ownership. The node is also the tween's target, and
    // Goto checks that it still exists before each step.
    Node* target = &node;
    return To<V>(
        target, [target, get] { return (target->*get)(); }, [target, set](const V& value) { (target->*set)(value); },
        to, duration, Lerp<V>);
}

} // namespace

TweenHandle MoveLocal(Node& node, Vector3 to, double duration)
{
    return OfNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

TweenHandle Move(Node& node, Vector3 to, double duration)
{
    return OfNode(node, &Node::Position, &Node::SetPosition, to, duration);
}

TweenHandle MoveAnchored(Node& node, Vector2 to, double duration)
{
    Node* target = &node;
    // The anchored position is read from a field of the layout, so the member-function helper does
    // not fit.
    return To<Vector2>(
        target, [target] { return target->Layout().AnchoredPosition; },
        [target](const Vector2& value) { target->SetAnchoredPosition(value); }, to, duration, Lerp<Vector2>);
}

TweenHandle Scale(Node& node, Vector3 to, double duration)
{
    return OfNode(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

TweenHandle Scale(Node& node, float to, double duration)
{
    return Scale(node, Vector3(to, to, to), duration);
}

TweenHandle Rotate(Node& node, float degrees, double duration)
{
    Node* target = &node;
    return To<float>(
        target, [target] { return target->LocalRotation(); },
        [target](const float& value) { target->SetLocalRotation(value); }, degrees, duration,
        [](float from, float to, float t) {
            // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of
            // +20. Whole turns vanish, so 0 to 360 does not spin.
            const float turn = std::remainder(to - from, 360.f);
            // Ends on the angle asked for; the example would otherwise stop at 370 instead of 10.
            return t >= 1 ? to : from + turn * t;
        });
}

TweenHandle Size(Node& node, Vector2 to, double duration)
{
    return OfNode(node, &Node::Size, &Node::SetSize, to, duration);
}

TweenHandle Fade(Node& node, float to, double duration)
{
    return OfNode(node, &Node::Opacity, &Node::SetOpacity, to, duration);
}

TweenHandle Value(const Object* owner, float from, float to, double duration, std::function<void(float)> set)
{
    return To<float>(
        owner, [from] { return from; }, [set = std::move(set)](const float& value) { set(value); }, to, duration,
        Lerp<float>);
}

TweenHandle DelayedCall(const Object* owner, double delay, Action action)
{
    // Without length, the tween completes on the first step that reaches its delay, and that runs
    // the action. If the owner goes first, the tween dies uncompleted and the action does not run.
    auto tween = Value(owner, 0, 0, 0, [](float) {});
    tween->SetDelay(delay).OnComplete(std::move(action));
    return tween;
}

std::shared_ptr<Sequence> NewSequence(const Object* target)
{
    auto sequence = std::make_shared<Sequence>(target);
    // The sequence is already playing from here, so fill it before the next frame: while empty it
    // has no length and would complete on its first step.
    TweenRunner::Current().Add(sequence);
    return sequence;
}

int Kill(const Object& target, bool complete)
{
    return TweenRunner::Current().Kill(&target, complete);
}

bool IsTweening(const Object& target)
{
    return TweenRunner::Current().IsTweening(&target);
}

} // namespace Platform::Tweens
