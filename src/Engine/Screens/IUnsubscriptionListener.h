#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Engine {

/// The base of what the screen handler tells the components that fit the screen. Each listener hears the current
/// value when it registers and every change after.
class IUnsubscriptionListener : public virtual Object
{
public:
    /// The screen handler is going away; the listener must not ask for it again.
    virtual void OnUnsubscribed() = 0;
};

} // namespace Quadrel::Engine
