#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/InfoBar/IInfoBarListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

/// The strip that slides in at the top of the screen with one short text, waits, and slides out.
class IInfoBarView : public virtual IView
{
public:
    /// Remembers where the strip rests and hides it.
    virtual void Initialize() = 0;
    virtual void SetListener(Handle<IInfoBarListener> listener) = 0;
    /// Drawn as plain text: it may hold a player's name.
    virtual void ShowMessage(const std::string& message) = 0;
};

} // namespace Quadrel::Core
