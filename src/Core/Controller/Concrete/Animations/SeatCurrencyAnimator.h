#pragma once

#include "Core/Model/Currency/CurrencyAnimation.h"

namespace Quadrel::Core {

class BasicGameProfileController;

/// Plays the table's currency fly-ins on the player's own seat, which counts chips and tickets up. The seat has no
/// VIP bar: VIP animations answer false at once, so that their points wait for the lobby's top bar.
class SeatCurrencyAnimator final : public ICurrencyAnimator
{
public:
    explicit SeatCurrencyAnimator(const std::shared_ptr<BasicGameProfileController>& seat) : _seat(seat) {}

    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override;
    Task<bool> PlayVipAnimation(std::optional<VipProgress>, std::optional<VipProgress>, UserVipInfo,
                                std::int64_t) override
    {
        return Task<bool>::FromResult(false);
    }
    Task<bool> ShowVipLevelUpAnimation(UserVipInfo) override { return Task<bool>::FromResult(false); }

private:
    std::weak_ptr<BasicGameProfileController> _seat;
};

} // namespace Quadrel::Core
