#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <optional>

namespace Quadrel::Core {

/// What a fly-in into the top bar animates.
enum class Currency { Chip = 0, Ticket = 1, Vip = 2, LevelUp = 3 };
QUADREL_ENUM(Currency, Chip, Ticket, Vip, LevelUp)

struct CurrencyAnimationData
{
    Quadrel::Core::Currency Currency = Currency::Chip;
    std::int64_t Amount = 0;
    bool operator==(const CurrencyAnimationData&) const = default;
};

/// Plays the currency animations of one screen: the lobby's top bar, or the player's own seat at the table. The
/// currency animation service plays its queue through whichever animator is registered, one animation at a time.
class ICurrencyAnimator : public virtual Object
{
public:
    /// Completes when the fly-in has played; at once when this animator cannot play that currency.
    virtual Task<> PlayCurrencyAnimation(Quadrel::Core::Currency currency, std::int64_t amount) = 0;
    /// True once the bar has moved from `prevProgress` to `currentProgress`; false at once when it cannot.
    virtual Task<bool> PlayVipAnimation(std::optional<VipProgress> currentProgress,
                                        std::optional<VipProgress> prevProgress, UserVipInfo userVipInfo,
                                        std::int64_t amount) = 0;
    /// True when the VIP level-up popup has closed; false at once when it cannot open.
    virtual Task<bool> ShowVipLevelUpAnimation(UserVipInfo userVipInfo) = 0;
};

} // namespace Quadrel::Core
