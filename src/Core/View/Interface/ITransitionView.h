#pragma once

#include "Core/View/Interface/ITransitionListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The screen-transition curtain: `Show` plays the covering animation, `Hide` the uncovering one; the ends are
/// reported to the listener, also when a trigger is repeated. Never released once made.
class ITransitionView : public virtual IView
{
public:
    virtual void SetListener(Handle<ITransitionListener> listener) = 0;
};

} // namespace Quadrel::Core
