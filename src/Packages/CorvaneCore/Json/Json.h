#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// Whole-document conversion between JSON text and the generic object model. Reading is lenient: malformed input
/// yields null for the value or container that it spoils, never an exception.
class Json
{
public:
    /// Containers nested deeper than this read as null, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 256;

    /// One value; text after it is ignored. A number without ".", "e" or "E" becomes a 64-bit integer, any other
    /// a double.
    static Variant Deserialize(std::string_view text);
    static Variant Deserialize(std::istream& input);

    /// Compact text. Characters outside printable ASCII are written as UTF-16 escapes with lower-case digits.
    static std::string Serialize(const Variant& value);
    /// Objects laid out one member to a line, indented by tabs; arrays stay on one line.
    static std::string SerializeHumanReadable(const Variant& value);
};

} // namespace Corvane::Core
