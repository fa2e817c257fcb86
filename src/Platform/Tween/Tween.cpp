/*
 * Holds the clock and life cycle that every kind of tween shares. Goto turns an absolute position,
 * delay included, into a loop and a time within it, then lets the subclass show that moment
 * through Seek. The first time past the delay it runs the start callback and Begin; at the end it
 * calls Finish. Kill with completion takes the same path, while a plain kill skips to the kill
 * callback and cancels the task.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Scene/Node.h"

#include "Runtime/Exception.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

Tween::Tween(double duration, const Object* target, Ease ease) :
    _duration(std::max(duration, 0.0)), _ease(ease), _target(target),
    _targetLifetime(target ? target->Watch() : Lifetime()), _hasTarget(target != nullptr)
{}

Tween::~Tween()
{
    _done.TrySetCanceled();
}

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    _delay = std::max(seconds, 0.0);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    // Any negative count means endless, and 0 becomes 1.
    _loops = count < 0 ? Endless : std::max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime)
{
    _realTime = realTime;
    return *this;
}

void Tween::Play()
{
    _paused = false;
    MainLoop::RequestFrame();
}

Tween& Tween::OnStart(Action action)
{
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action)
{
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action)
{
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(Action action)
{
    _onKill = std::move(action);
    return *this;
}

double Tween::TotalDuration() const
{
    if (_loops == Endless)
        return std::numeric_limits<double>::infinity();
    return _delay + _duration * _loops;
}

void Tween::Kill(bool complete)
{
    if (_killed)
        return;
    // Callbacks may drop the last outside handle; this one keeps the tween alive until the call
    // returns.
    const auto self = shared_from_this();
    if (complete && !TargetGone()) {
        // An endless tween has no end to jump to, so it is cut off after the present loop: in loop
        // index 2, it becomes a tween of 3 loops.
        if (_loops == Endless)
            _loops = _loop + 1;
        Goto(TotalDuration());
        return;
    }
    // Set before the callback runs, so a Kill from inside it returns at once.
    _killed = true;
    Run(_onKill);
    _done.TrySetCanceled();
}

double Tween::Progress(double time) const
{
    // Avoids dividing by zero; a tween without length shows its end value.
    if (_duration <= 0)
        return Evaluate(_ease, 1);
    return Evaluate(_ease, static_cast<float>(std::clamp(time / _duration, 0.0, 1.0)));
}

bool Tween::TargetGone() const
{
    if (!_hasTarget)
        return false;
    // The pin keeps the target alive while the cast below looks at it.
    const auto pin = _targetLifetime.lock();
    if (!pin)
        return true;
    // Someone may still hold a destroyed node; its tweens end all the same.
    const auto* node = dynamic_cast<const Node*>(_target);
    return node && node->IsDestroyed();
}

bool Tween::Goto(double position)
{
    const auto self = shared_from_this();
    if (TargetGone()) {
        if (!_nested)
            Kill(false);
        return true;
    }
    _position = std::max(position, 0.0);
    // Applies only before the start. A started tween that a sequence moves back into its delay
    // goes on below and shows its first moment.
    if (_position < _delay && !_started)
        return false;
    if (!_started) {
        _started = true;
        // Runs before Begin, so the callback can still set the value that the tween will start
        // from.
        Run(_onStart);
        Guarded([&] { Begin(); });
        if (_killed)
            return true;
    }
    // With delay 0.5, duration 2 and 3 loops, position 5 gives 4.5 played, which is loop index 2
    // at time 0.5.
    double played = std::max(_position - _delay, 0.0);
    const bool complete = _loops != Endless && played >= _duration * _loops;
    int loop = 0;
    double time = 0;
    if (complete) {
        // The end belongs to the last loop at full time, not to the start of one more; a yoyo of
        // two loops therefore ends back at its start value.
        loop = _loops - 1;
        time = _duration;
    } else if (_duration > 0) {
        loop = static_cast<int>(std::floor(played / _duration));
        time = played - loop * _duration;
    }
    const bool newLoop = loop != _loop;
    _loop = loop;
    if (newLoop && _loopType == LoopType::Restart)
        Rewind();
    const bool forward = _loopType == LoopType::Restart || loop % 2 == 0;
    Guarded([&] { Seek(time, forward, newLoop); });
    if (_killed)
        return true;
    Run(_onUpdate);
    if (complete)
        Finish();
    return complete;
}

bool Tween::Advance(double seconds)
{
    return Goto(_position + seconds);
}

void Tween::Finish()
{
    if (_killed || _finished)
        return;
    _finished = true;
    // A nested tween stays active so its sequence can play it again. It runs its completion
    // callback, but neither the kill callback nor the task's result.
    if (!_nested)
        _killed = true;
    Run(_onComplete);
    if (_nested)
        return;
    Run(_onKill);
    _done.TrySetResult();
}

void Tween::Run(const Action& action)
{
    if (action) {
        const Action copy = action; // the callback may replace itself
        Guarded(copy);
    }
}

} // namespace Platform
