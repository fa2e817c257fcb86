#pragma once

#include "Core/View/Interface/IServerUpdateListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The full-screen server-update notice: a bar that fills over `seconds` of game time, then calls the listener and
/// starts over.
class IServerUpdateView : public virtual IView
{
public:
    virtual void Initialize(Handle<IServerUpdateListener> listener, int seconds) = 0;
};

} // namespace Quadrel::Core
