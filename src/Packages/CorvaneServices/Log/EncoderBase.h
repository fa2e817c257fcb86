#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Corvane::Services {

/// Encodes a path segment.
class EncoderBase : public virtual Object
{
public:
    virtual std::string Encode(std::string_view text) const = 0;
};

} // namespace Corvane::Services
