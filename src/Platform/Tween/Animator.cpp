/*
 * Runs a small state machine of clips. Triggers queue up and are taken one per update, oldest
 * first; each enters its state at time zero, and the same update then moves time on, shows the new
 * moment and raises the marks passed. The default state is entered by the first update that finds
 * no trigger waiting. Both triggers and direct play go through Enter, which resets the time.
 */
#include "Platform/Tween/Animator.h"

#include "Platform/Scene/Node.h"

#include "Runtime/Console.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void Animator::AddClip(std::string state, AnimationClip clip)
{
    // Marks are raised in list order, so sorting here puts the marks of one lap in time order.
    std::ranges::sort(clip.Events, {}, &std::pair<double, std::string>::first);
    if (_state.empty())
        _state = state;
    _clips.insert_or_assign(std::move(state), std::move(clip));
}

void Animator::AddTransition(std::string trigger, std::string state)
{
    _transitions.insert_or_assign(std::move(trigger), std::move(state));
}

void Animator::SetDefaultState(std::string state)
{
    _state = std::move(state);
    // Makes the next update enter this state from time zero, unless a queued trigger takes the
    // animator elsewhere first.
    _entered = false;
    MainLoop::RequestFrame();
}

void Animator::SetTrigger(const std::string& trigger)
{
    // Unknown triggers are refused here because Update looks the transition up without checking
    // the result.
    if (!_transitions.contains(trigger)) {
        Console::Warning("The animator of " + (NodeOrNull() ? GetNode().Name() : "nothing") + " has no trigger " +
                         trigger);
        return;
    }
    // A trigger set twice before it is taken counts once.
    if (std::ranges::find(_triggers, trigger) == _triggers.end())
        _triggers.push_back(trigger);
    MainLoop::RequestFrame();
}

void Animator::ResetTrigger(const std::string& trigger)
{
    std::erase(_triggers, trigger);
}

void Animator::Play(const std::string& state)
{
    Enter(state);
    MainLoop::RequestFrame();
}

bool Animator::IsPlaying() const
{
    const auto clip = _clips.find(_state);
    return clip != _clips.end() && (clip->second.Loop || _time < clip->second.Length);
}

void Animator::Enter(const std::string& state)
{
    if (!_clips.contains(state))
        throw ArgumentException("The animator has no state " + state);
    _state = state;
    _time = 0;
    _entered = true;
    if (const auto& clip = _clips.find(state)->second; clip.Sample)
        clip.Sample(0);
}

std::optional<double> Animator::UpdateDueIn() const
{
    // A queued trigger or a state not yet entered needs an update even when no clip is running.
    if (!_triggers.empty() || (!_entered && _clips.contains(_state)))
        return 0.0;
    const auto found = _clips.find(_state);
    if (found == _clips.end() || (!found->second.Loop && _time >= found->second.Length))
        return std::nullopt;
    return 0.0;
}

void Animator::Update()
{
    const auto self = Self(this);
    if (!_triggers.empty()) {
        const std::string trigger = _triggers.front();
        // Taken off the queue before Enter, which throws if the state has no clip; the trigger
        // then does not come back on the next update.
        _triggers.erase(_triggers.begin());
        Enter(_transitions.find(trigger)->second);
        // Marks at the very start belong to this update.
        for (const auto& [at, name] : _clips.find(_state)->second.Events)
            if (at <= 0)
                OnEvent.RaiseGuarded(name);
    } else if (!_entered && _clips.contains(_state)) {
        Enter(_state);
    }
    const auto found = _clips.find(_state);
    if (found == _clips.end())
        return;
    const AnimationClip& clip = found->second;
    const double before = _time;
    // A negative Speed holds the clip still; it does not play backwards.
    const double step = std::max(0.0, MainLoop::DeltaTime() * Speed);
    if (!clip.Loop && before >= clip.Length)
        return;
    double after = before + step;
    if (!clip.Loop)
        after = std::min(after, clip.Length);
    // With a looping clip of length 2, a step of 1 from 1.5 gives 2.5 here and wraps to 0.5; the
    // marks below are still measured against 2.5.
    _time = clip.Loop && clip.Length > 0 ? std::fmod(after, clip.Length) : after;
    if (clip.Sample)
        clip.Sample(_time);

    // A listener may trigger, play or destroy; the marks of this pass are taken from a copy.
    const auto events = clip.Events;
    const std::string state = _state;
    const double length = clip.Length;
    // Goes through each lap that the step touches, as one long frame can cover several. In the
    // example above a mark at 0.25 is tested at 0.25 and at 2.25, and only 2.25 lies after 1.5 and
    // up to 2.5.
    for (double lap = 0; lap <= after; lap += length > 0 ? length : after + 1) {
        for (const auto& [at, name] : events) {
            const double mark = lap + at;
            // The range leaves out its start, so a mark reached exactly by the last update is not
            // raised again by this one. Once a listener moves to another state, the remaining
            // marks are dropped.
            if (mark > before && mark <= after && _state == state)
                OnEvent.RaiseGuarded(name);
        }
        if (length <= 0)
            break;
    }
}

} // namespace Platform
