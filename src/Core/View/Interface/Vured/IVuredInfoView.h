/*
 * Interface of the Vured rules screen: rules and time go in as finished strings, and the back
 * button comes out through the listener.
 */
#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vured/IVuredInfoListener.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

class IVuredInfoView : public virtual IView
{
public:
    virtual void SetListener(Handle<IVuredInfoListener> listener) = 0;
    /// The rules, in the game's markup.
    virtual void SetInfoText(const std::string& rules) = 0;
    virtual void UpdateVuredTime(const std::string& text) = 0;
};

} // namespace Quadrel::Core
