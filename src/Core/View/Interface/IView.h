#pragma once

#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// What a controller holds of its view. A view draws and reports the user's actions to its one listener; it holds no
/// services. Disposing it releases its instance, which the scene destroys at the end of the frame.
class IView : public IDisposable
{
public:
    /// Completes when the view is on screen. Cancelled when a later `Hide` cuts the opening short.
    virtual Task<> Show() = 0;
    /// Completes when the view is off screen. Cancelled when a later `Show` cuts the closing short, in which case the
    /// view stays on.
    virtual Task<> Hide() = 0;
    /// Moves the view out of or back into the drawn scene, without hiding it or stopping its routines.
    virtual void ChangeRenderMode(bool isRendering) = 0;
    /// Presses the view's close button as a finger would, where the player sees it and it takes the press; false
    /// when the view has none or it cannot be pressed now. The back key closes a popup this way.
    virtual bool PressCloseButton() = 0;
};

} // namespace Quadrel::Core
