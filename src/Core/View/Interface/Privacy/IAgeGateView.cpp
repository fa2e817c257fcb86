/*
 * Treats negative time as zero and leaves the hours uncapped: 90,061 seconds reads 25:01:01, and
 * -5 reads 00:00:00.
 */
#include "Core/View/Interface/Privacy/IAgeGateView.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

std::string AgeGateCountdownText(std::int64_t seconds)
{
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    return Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
}

} // namespace Quadrel::Core
