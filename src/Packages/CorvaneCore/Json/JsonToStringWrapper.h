#pragma once

#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <iosfwd>
#include <string>

namespace Corvane::Core {

/// A dictionary whose text form is its human-readable JSON, for log lines.
struct JsonToStringWrapper
{
    VariantMap Json;

    std::string ToString() const;
};

} // namespace Corvane::Core
