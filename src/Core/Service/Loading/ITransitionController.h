#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>

namespace Quadrel::Core {

/// The app-wide screen-transition curtain. Opening brings it in until it covers the screen; closing takes it away.
class ITransitionController : public virtual Object
{
public:
    enum class State { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    /// Raised after every completed uncovering.
    virtual Event<>& OnTransitionAnimationCompleted() = 0;
    /// Takes the curtain away; `callback` runs once the screen is uncovered (at once when nothing covers it).
    virtual void AnimateClose(std::function<void()> callback = {}) = 0;
    /// Brings the curtain in; `callback` runs once the screen is covered.
    virtual void AnimateOpen(std::function<void()> callback = {}) = 0;
    virtual State GetState() const = 0;
};

} // namespace Quadrel::Core
