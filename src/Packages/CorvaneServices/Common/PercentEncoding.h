#pragma once

#include <string>
#include <string_view>

namespace Corvane::Services {

/// Percent-encodes every byte of `text` but ASCII letters, digits and the characters in `kept`, so that a value
/// stays one path segment or one query value.
std::string PercentEncode(std::string_view text, std::string_view kept);

} // namespace Corvane::Services
