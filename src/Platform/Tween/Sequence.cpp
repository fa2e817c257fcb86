/*
 * Plays child tweens and callbacks along one time line by moving each child to its own local
 * position. Placing a child takes it from the runner, so that only the sequence moves it, and
 * stretches the duration to cover it. Seek first sends children that now lie ahead back to their
 * start, then moves the reached ones in list order. Rewind readies all steps for another pass.
 */
#include "Platform/Tween/Sequence.h"

#include "Platform/Tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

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
    // The last start stays where it was, so a Join after an interval still lines up with the tween
    // before it.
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
    // The runner lets go of its handle before the step takes one, so the caller must hold the
    // tween during this call.
    TweenRunner::Current().Remove(tween);
    tween._nested = true;
    _steps.push_back({at, tween.shared_from_this(), nullptr});
    // The child's length is read once, here: set its delay and loops before placing it.
    Lengthen(at + tween.TotalDuration());
}

void Sequence::Lengthen(double end)
{
    _duration = std::max(_duration, end);
}

void Sequence::Seek(double time, bool forward, bool)
{
    // On a backward pass time is mirrored before easing, so the sequence retraces its forward
    // path. With tweens of 1 and 2 seconds appended, a local time of 1.5 puts the first past its
    // end and the second at 0.5.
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
            // Set before the call, because a callback that adds steps can move the list and leave
            // this reference dangling.
            step.Called = true;
            Run(step.Callback);
        }
    }
}

void Sequence::Rewind()
{
    // Last step first, so where two tweens share a value, the start of the earlier one is what
    // remains.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->Called = false;
        if (step->Tween && step->Tween->_started) {
            step->Tween->_finished = false;
            step->Tween->Rewind();
            // With the loop back at 0, the Goto below sees no change of loop and does not rewind
            // again.
            step->Tween->_loop = 0;
            step->Tween->Goto(0);
        }
    }
}

} // namespace Platform
