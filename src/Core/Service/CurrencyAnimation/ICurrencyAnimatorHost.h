#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Runtime/Object.h"

#include <memory>

namespace Quadrel::Core {

/// Where the screen that draws the fly-ins registers itself: the lobby's top bar when its view has loaded, the
/// table's own seat at the table. The currency animation service answers to this key as well.
class ICurrencyAnimatorHost : public virtual Object
{
public:
    /// Sets or, with null, clears the animator; VIP points that waited for one are played at once.
    virtual void SetAnimator(std::shared_ptr<ICurrencyAnimator> animator) = 0;
    /// Clears the animator only when it is still `animator`: a screen that goes after the next one came leaves the
    /// next one's animator in place.
    virtual void RemoveAnimator(const ICurrencyAnimator& animator) = 0;
};

} // namespace Quadrel::Core
