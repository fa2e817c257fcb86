#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/IView.h"

namespace Quadrel::Core {

/// Hears a fly-in's progress: 0 when the particles set off, up to 1 when the last has arrived. The VIP points' fly-in
/// reports only its start, as 0.
class ICurrencyAnimationListener : public virtual Object
{
public:
    virtual void OnAnimationProgress(float progress) = 0;
};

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
