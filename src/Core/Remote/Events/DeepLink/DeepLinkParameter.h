#pragma once

#include <optional>
#include <string>

namespace Quadrel::Core {

class DeepLinkEvent;

/// The value of one parameter of a link, or none when the link has no parameters or not that one.
std::optional<std::string> DeepLinkParameter(const DeepLinkEvent& event, const char* key);

} // namespace Quadrel::Core
