#pragma once

#include "Packages/CorvaneAds/Formats/Credit.h"

#include <cstdint>

namespace Corvane::Ads::Managed {

/// A rewarded impression's credit in the managed engine: the claim of the base together with the showing it came
/// from. Validating and granting it is the engine's credit queue's business.
class UniZuvaCredit : public Credit
{
public:
    std::int32_t NotificationCount = 0;
    std::int32_t LineItemId = 0;
    std::int32_t CreativeId = 0;
};

} // namespace Corvane::Ads::Managed
