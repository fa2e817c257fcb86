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
    const auto self = shared_from_this();
    if (complete && !TargetGone()) {
        if (_loops == Endless)
            _loops = _loop + 1;
        Goto(TotalDuration());
        return;
    }
    _killed = true;
    Run(_onKill);
    _done.TrySetCanceled();
}

double Tween::Progress(double time) const
{
    if (_duration <= 0)
        return Evaluate(_ease, 1);
    return Evaluate(_ease, static_cast<float>(std::clamp(time / _duration, 0.0, 1.0)));
}

bool Tween::TargetGone() const
{
    if (!_hasTarget)
        return false;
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
    if (_position < _delay && !_started)
        return false;
    if (!_started) {
        _started = true;
        Run(_onStart);
        Guarded([&] { Begin(); });
        if (_killed)
            return true;
    }
    double played = std::max(_position - _delay, 0.0);
    const bool complete = _loops != Endless && played >= _duration * _loops;
    int loop = 0;
    double time = 0;
    if (complete) {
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

Sequence::Sequence(const Object* target) : Tween(0, target, Ease::Linear) {}

Sequence& Sequence::Append(Tween& tween)
{
    _lastStart = Duration();
    Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(double at, Tween& tween)
{
    Place(std::max(at, 0.0), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    Lengthen(Duration() + std::max(seconds, 0.0));
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds)
{
    seconds = std::max(seconds, 0.0);
    for (Step& step : _steps)
        step.At += seconds;
    _lastStart += seconds;
    Lengthen(Duration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Action action)
{
    return InsertCallback(Duration(), std::move(action));
}

Sequence& Sequence::InsertCallback(double at, Action action)
{
    _steps.push_back({std::max(at, 0.0), nullptr, std::move(action)});
    Lengthen(at);
    return *this;
}

void Sequence::Place(double at, Tween& tween)
{
    if (&tween == this || tween._nested)
        throw ArgumentException("A tween can be placed in one sequence, once, and not in itself");
    if (tween._loops == Endless)
        throw ArgumentException("A tween that loops without end cannot be part of a sequence");
    TweenRunner::Current().Remove(tween);
    tween._nested = true;
    _steps.push_back({at, tween.shared_from_this(), nullptr});
    Lengthen(at + tween.TotalDuration());
}

void Sequence::Lengthen(double end)
{
    _duration = std::max(_duration, end);
}

void Sequence::Seek(double time, bool forward, bool)
{
    const double local = _duration > 0 ? Progress(forward ? time : _duration - time) * _duration : 0;
    const auto self = shared_from_this();
    // Tweens not reached yet that have played before (a later pass, or going back) return to their start first, the
    // last one first, so that the tweens reached now, applied after them in order, own the values they share.
    for (std::size_t index = _steps.size(); index-- > 0 && IsActive();) {
        Step& step = _steps[index];
        if (step.Tween && local < step.At && step.Tween->_started && step.Tween->_position > 0)
            step.Tween->Goto(0);
    }
    // Steps may grow the list from a callback; indices stay valid where iterators would not.
    for (std::size_t index = 0; index < _steps.size() && IsActive(); ++index) {
        Step& step = _steps[index];
        if (step.Tween) {
            if (local >= step.At)
                step.Tween->Goto(local - step.At);
        } else if (local >= step.At && !step.Called) {
            step.Called = true;
            Run(step.Callback);
        }
    }
}

void Sequence::Rewind()
{
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->Called = false;
        if (step->Tween && step->Tween->_started) {
            step->Tween->_finished = false;
            step->Tween->Rewind();
            step->Tween->_loop = 0;
            step->Tween->Goto(0);
        }
    }
}

TweenRunner& TweenRunner::Current()
{
    return RunScoped<TweenRunner>();
}

TweenRunner::TweenRunner()
{
    MainLoop::Current().OnAnimate.Add(this, &TweenRunner::Animate);
}

void TweenRunner::Add(const TweenHandle& tween)
{
    _tweens.push_back(tween);
    MainLoop::RequestFrame();
}

void TweenRunner::Remove(const Tween& tween)
{
    std::erase_if(_tweens, [&](const TweenHandle& playing) { return playing.get() == &tween; });
}

int TweenRunner::Kill(const Object* target, bool complete)
{
    int killed = 0;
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
    return static_cast<std::size_t>(
        std::ranges::count_if(_tweens, [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::Animate()
{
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
