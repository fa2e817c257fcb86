#pragma once

#include "Core/Utils/IContextClearable.h"
#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

#include <optional>

namespace Quadrel::Core {

/// How long the local player's own turn has left, from the moment his seat's ring starts it to his move, the server's,
/// or the end of the hand. Whatever opens over the table during his turn reads it to show the same seconds as the ring.
class OwnTurnTime final : public IContextClearable
{
public:
    /// The player's turn runs from now for `left`.
    void Start(TimeSpan left);
    void Stop();
    bool IsRunning() const { return _startedAt.has_value(); }
    /// Seconds left of the turn, never below zero; none while it is not the player's turn.
    std::optional<double> SecondsLeft() const;
    /// The whole seconds that a countdown shows for `secondsLeft`, the second under way counted in full; a time that
    /// lands on a whole second within the clock's rounding shows that second, not the one before it.
    static int WholeSeconds(double secondsLeft);
    /// How long the turn ran when it started.
    TimeSpan Length() const { return _length; }
    void ContextClear() override { Stop(); }

    /// The turn started or stopped.
    Event<> OnChanged;

private:
    /// On the main loop's real clock, in seconds.
    std::optional<double> _startedAt;
    TimeSpan _length = TimeSpan::Zero();
};

} // namespace Quadrel::Core
