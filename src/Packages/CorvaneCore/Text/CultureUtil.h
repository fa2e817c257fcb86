#pragma once

#include "Runtime/Format.h"

#include <string_view>

namespace Corvane::Core {

/// The cultures that texts are formatted in, by language tag.
struct CultureUtil
{
    /// "tr" and "en" with any region, and the empty tag for the invariant culture. Throws `ArgumentException` for
    /// any other.
    static Culture GetCultureInfo(std::string_view languageCode);
};

} // namespace Corvane::Core
