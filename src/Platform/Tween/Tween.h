#pragma once

#include "Platform/Tween/Ease.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

enum class LoopType { Restart, Yoyo };

/// Something that changes over time on the frame loop: a tween of a value, or a sequence of them.
///
/// A tween plays from the frame after it is made, on game time unless told otherwise, whether or not its target's
/// node is active. It reads its start values when it starts, after its delay. It dies, without completing, when its
/// target is gone. Its callbacks run on the main thread, are guarded, and may kill, make or destroy anything,
/// themselves and their targets included. Set it up right after making it: its settings are read as it plays.
class Tween : public std::enable_shared_from_this<Tween>
{
public:
    /// Loops without end.
    static constexpr int Endless = -1;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    /// Plays `count` times (`Endless` for ever); a yoyo loop plays back on every second time.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Plays on real time, which goes on however long a frame takes.
    Tween& SetRealTime(bool realTime = true);
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);
    Tween& OnKill(Action action);

    void Pause() { _paused = true; }
    void Play();
    bool IsPlaying() const { return IsActive() && !_paused; }
    /// Neither completed nor killed.
    bool IsActive() const { return !_killed; }

    /// Ends the tween at once. With `complete`, it first jumps to its end and runs its completion, synchronously.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    /// One loop, without the delay.
    double Duration() const { return _duration; }
    /// The whole play, delay included; infinite when endless.
    double TotalDuration() const;
    double Elapsed() const { return _position; }

    /// Completes with the tween, or is cancelled when it is killed without completing.
    Task<> Completion() const { return _done.GetTask(); }

    /// Whether the tween plays for `target` (a node, say), for killing by target.
    bool IsFor(const Object* target) const { return target && _target == target; }

protected:
    Tween(double duration, const Object* target, Ease ease);

    /// Reads the start values.
    virtual void Begin() {}
    /// Shows the state at `time` into one loop, which runs forward or, in a yoyo's second half, back.
    virtual void Seek(double time, bool forward, bool newLoop) = 0;
    virtual void Rewind() {}

    double Progress(double time) const;
    bool TargetGone() const;

private:
    friend class Sequence;
    friend class TweenRunner;

    /// Moves to `position` since creation and shows it; runs the start and completion. True once complete.
    bool Goto(double position);
    bool Advance(double seconds);
    void Finish();
    void Run(const Action& action);

    double _duration;
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    bool _realTime = false;
    bool _paused = false;
    bool _started = false;
    bool _killed = false;
    bool _nested = false;
    bool _finished = false;
    double _position = 0;
    int _loop = 0;
    const Object* _target;
    Lifetime _targetLifetime;
    bool _hasTarget;
    Action _onStart;
    Action _onUpdate;
    Action _onComplete;
    Action _onKill;
    TaskCompletionSource<> _done;
};

using TweenHandle = std::shared_ptr<Tween>;

} // namespace Platform
