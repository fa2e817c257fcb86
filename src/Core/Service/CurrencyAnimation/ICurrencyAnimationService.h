#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <memory>

namespace Quadrel::Core {

/// Plays the fly-ins of granted currencies one after the other through the current animator, and brings the figures
/// up to date from the game server when the queue has run empty. The server credits the amounts; the fly-in only
/// shows them.
class ICurrencyAnimationService : public virtual Object
{
public:
    /// Queues a fly-in; the task completes when the whole current burst has played.
    virtual Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) = 0;
    /// The task of the current burst, completed when nothing is queued.
    virtual Task<> CurrentAnimationsTask() const = 0;
};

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
