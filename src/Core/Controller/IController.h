#pragma once

#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <functional>

namespace Quadrel::Core {

/// What a screen context holds of a controller: showing and hiding, focus, and the flags that decide rendering, the
/// back key, the transition curtain and the loading overlay.
class IController : public IDisposable
{
public:
    /// The view covers everything behind it.
    virtual bool IsOpaque() const = 0;
    /// The controller takes the context's focus while open.
    virtual bool IsSuperior() const = 0;
    /// The controller never takes or gives back focus.
    virtual bool IsWidget() const = 0;

    /// Raised after every completed show.
    virtual Event<>& OnViewOpened() = 0;
    /// Raised when a hide has finished.
    virtual Event<>& OnViewClosed() = 0;

    /// `callback` runs once the view is on screen; it may close the controller again.
    virtual Task<> Show(std::function<void()> callback = {}) = 0;
    virtual Task<> Hide() = 0;
    virtual void Focus() = 0;
    virtual void UnFocus() = 0;

    virtual bool TriggersTransitionAnimation() const = 0;
    virtual bool TriggerLoadingAnimation() const = 0;
    virtual bool ViewLoading() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsPreconditionsSatisfied() const = 0;
    virtual void ChangeRenderMode(bool isRendering) = 0;
    virtual void OnDisconnected() = 0;
    /// Presses the close button of the view, as the back key does over a popup that has no answer of its own to it;
    /// false when there is nothing to press.
    virtual bool PressCloseButton() = 0;
};

} // namespace Quadrel::Core
