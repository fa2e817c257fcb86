#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// A fly-in of gained chips, tickets or VIP points into the top bar: the amount shows, particles fly on a curve to
/// the currency's counter, and the amount follows them in.
class ICurrencyAnimationView : public virtual IView
{
public:
    virtual void SetListener(Handle<ICurrencyAnimationListener> listener) = 0;
    /// Completes with `data` when the fly-in has ended; a call while one plays gets that one's task.
    virtual Task<CurrencyAnimationData> StartAnimation(CurrencyAnimationData data) = 0;
};

} // namespace Quadrel::Core
