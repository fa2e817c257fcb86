#pragma once

#include <functional>
#include <map>
#include <string>

namespace Quadrel::Core {

/// The parameters of a link's query, by name.
using QueryParameters = std::map<std::string, std::string, std::less<>>;

} // namespace Quadrel::Core
