#pragma once

#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

class IRateUsListener : public virtual Object
{
public:
    virtual void OnRateUsButtonClicked(int starRate) = 0;
    virtual void OnLaterButtonClicked() = 0;
};

/// The rating prompt: five stars, a line that follows the chosen count, the rate button (off until a star is
/// chosen) and "later".
class IRateUsView : public virtual IView
{
public:
    virtual void SetListener(Handle<IRateUsListener> listener) = 0;
};

} // namespace Quadrel::Core
