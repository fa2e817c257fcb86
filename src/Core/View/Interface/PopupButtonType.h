/*
 * Lists the popup button kinds with explicit numbers; QUADREL_ENUM repeats their names in the same
 * order.
 */
#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

enum class PopupButtonType { Close = 0, Check = 1, RedWithText = 2, GreenWithText = 3, GrayWithText = 4 };
QUADREL_ENUM(PopupButtonType, Close, Check, RedWithText, GreenWithText, GrayWithText)

} // namespace Quadrel::Core
