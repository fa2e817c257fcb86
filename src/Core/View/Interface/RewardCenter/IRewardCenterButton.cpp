/*
 * Turns the seconds into a time span and leaves the layout to the hour formatter that the cards'
 * countdown also uses.
 */
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

std::string IRewardCenterButton::GetCountdownDisplayText(std::int64_t seconds)
{
    return Util::FormatFullHours(TimeSpan::FromSeconds(seconds), true);
}

} // namespace Quadrel::Core
