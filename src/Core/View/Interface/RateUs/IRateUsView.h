#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/RateUs/IRateUsListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The rating prompt: five stars, a line that follows the chosen count, the rate button (off until a star is
/// chosen) and "later".
class IRateUsView : public virtual IView
{
public:
    virtual void SetListener(Handle<IRateUsListener> listener) = 0;
};

} // namespace Quadrel::Core
