/*
 * Keeps a mask of at least 40 characters; longer server text stays whole.
 */
#include "Packages/CorvaneAds/Managed/Slots/UnfulfilledBitmask.h"

namespace Corvane::Ads::Managed {

UnfulfilledBitmask::UnfulfilledBitmask(const std::string& serverBitmask) : _bits(serverBitmask)
{
    if (_bits.size() < MIN_BIT_MASK_LENGTH)
        _bits.resize(MIN_BIT_MASK_LENGTH, '0');
}

void UnfulfilledBitmask::AddCauseCode(int code)
{
    // Code 28 sets index 27; in a 40-character mask, 0 and 41 change nothing.
    if (code >= 1 && static_cast<std::size_t>(code) <= _bits.size())
        _bits[static_cast<std::size_t>(code - 1)] = '1';
}

} // namespace Corvane::Ads::Managed
