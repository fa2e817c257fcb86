#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// The two interface languages.
enum class Languages { Turkish = 0, English = 1 };
QUADREL_ENUM(Languages, Turkish, English)

} // namespace Quadrel::Core
