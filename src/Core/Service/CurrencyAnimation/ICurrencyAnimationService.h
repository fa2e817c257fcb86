#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>

namespace Quadrel::Core {

/// The kinds of currency fly-in.
enum class Currency : std::int32_t { Chip = 0, Ticket = 1, Vip = 2, LevelUp = 3 };
QUADREL_ENUM(Currency, Chip, Ticket, Vip, LevelUp)

struct CurrencyAnimationData
{
    Core::Currency Currency = Core::Currency::Chip;
    std::int64_t Amount = 0;
    bool operator==(const CurrencyAnimationData&) const = default;
};

/// Plays the fly-ins of granted currencies one after the other. The server credits the amounts; the fly-in only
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
