#pragma once

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <optional>

namespace Corvane::Ads {

struct Utils
{
    /// None for an empty or missing text.
    static OptionalText EmptyStringToNull(const OptionalText& text)
    {
        return text && !text->empty() ? text : std::nullopt;
    }
};

} // namespace Corvane::Ads
