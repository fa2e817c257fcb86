#pragma once

#include "Runtime/Event.h"

#include <string>

namespace Quadrel::Core {

/// The app's life on the device as events: focus, background, the frame, quitting, the back key and links opened
/// while it runs. Services subscribe here instead of being scene components themselves. Main thread only.
class IApplicationEventHandler : public virtual Object
{
public:
    /// Seconds since the app started, time in the background included.
    virtual float RealTimeSinceStartup() const = 0;

    virtual Event<std::string>& OnDeepLinkActivated() = 0;
    /// True when the app gained focus.
    virtual Event<bool>& ApplicationFocus() = 0;
    /// True when the app goes to the background, false when it returns.
    virtual Event<bool>& ApplicationPause() = 0;
    /// Every frame, with the frame's game time in seconds.
    virtual Event<float>& UpdateLoop() = 0;
    virtual Event<>& ApplicationQuit() = 0;
    /// In the frame in which the back key went down, before that frame's `UpdateLoop`.
    virtual Event<>& AndroidBack() = 0;

    virtual void Quit() = 0;
};

} // namespace Quadrel::Core
