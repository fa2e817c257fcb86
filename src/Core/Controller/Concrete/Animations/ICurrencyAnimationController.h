#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationListener.h"
#include "Core/View/Interface/Animations/ICurrencyAnimationView.h"

namespace Quadrel::Core {

/// What the top bar holds of a fly-in controller while it plays.
class ICurrencyAnimationController : public virtual Object
{
public:
    /// (the animation's data, its progress from 0 to 1).
    virtual Event<CurrencyAnimationData, float>& OnCurrencyAnimationProgress() = 0;
    /// Complete with the data when the fly-in started, and ended; cancelled when it was refused or cut off.
    virtual Task<CurrencyAnimationData> AnimationStartedTask() = 0;
    virtual Task<CurrencyAnimationData> AnimationEndedTask() = 0;
    virtual void Close() = 0;
};

class IChipsCurrencyAnimationController : public virtual ICurrencyAnimationController
{};
class ITicketCurrencyAnimationController : public virtual ICurrencyAnimationController
{};
class IVipPointCurrencyAnimationController : public virtual ICurrencyAnimationController
{};

} // namespace Quadrel::Core
