#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>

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

} // namespace Quadrel::Core
