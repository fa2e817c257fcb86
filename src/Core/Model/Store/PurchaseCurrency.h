#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// What a purchase or a balance change is counted in.
enum class PurchaseCurrency { None = 0, Chip = 1, Ticket = 2, Wheel = 3 };
QUADREL_ENUM(PurchaseCurrency, None, Chip, Ticket, Wheel)

} // namespace Quadrel::Core
