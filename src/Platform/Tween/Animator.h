#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// One animation: what it shows at each moment, and the named marks on its time line.
struct AnimationClip
{
    double Length = 0;
    /// Shows the clip at a time in [0, Length].
    std::function<void(double time)> Sample;
    /// Marks by time; a mark at `Length` is the end-of-clip event.
    std::vector<std::pair<double, std::string>> Events;
    bool Loop = false;
};

/// Plays clips on its node's frame tick and moves between them on triggers.
///
/// `SetTrigger` takes effect in the next update, from whatever state: the clip that the trigger leads to starts
/// again from its beginning, also when it is the one playing. Every mark that the play passes is raised through
/// `OnEvent`, exactly once per pass, whatever the frame rate and whether or not anything is drawn. The animator
/// plays on game time multiplied by `Speed`, and only while it is active and enabled.
class Animator final : public Component
{
public:
    void AddClip(std::string state, AnimationClip clip);
    /// From any state, `trigger` leads to `state`.
    void AddTransition(std::string trigger, std::string state);
    /// The state to begin in, which plays when the animator first updates.
    void SetDefaultState(std::string state);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void Play(const std::string& state);

    double Speed = 1;
    const std::string& State() const { return _state; }
    /// Time into the current clip.
    double Time() const { return _time; }
    bool IsPlaying() const;

    Event<const std::string&> OnEvent;

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void Enter(const std::string& state);

    std::map<std::string, AnimationClip, std::less<>> _clips;
    std::map<std::string, std::string, std::less<>> _transitions;
    std::vector<std::string> _triggers;
    std::string _state;
    double _time = 0;
    bool _entered = false;
};

} // namespace Platform
