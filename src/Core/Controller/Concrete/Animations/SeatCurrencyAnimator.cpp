/*
 * Forwards chip and ticket fly-ins to the weakly held seat; a vanished seat or another currency
 * yields a completed task.
 */
#include "Core/Controller/Concrete/Animations/SeatCurrencyAnimator.h"

#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"

namespace Quadrel::Core {

Task<> SeatCurrencyAnimator::PlayCurrencyAnimation(Currency currency, std::int64_t amount)
{
    const auto seat = _seat.lock();
    if (!seat || (currency != Currency::Chip && currency != Currency::Ticket))
        return Task<>::Completed();
    // The empty callback drops the seat's bool result.
    return seat->PlayCurrencyAnimation(static_cast<int>(currency), amount).Callback([](const Task<bool>&) {});
}

} // namespace Quadrel::Core
