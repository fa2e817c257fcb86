#pragma once

#include "Runtime/Exception.h"

namespace Platform {

/// The Java side threw, lacks the class or member, or answered with another type than the caller expects.
QUADREL_EXCEPTION(JavaException, Exception);

} // namespace Platform
