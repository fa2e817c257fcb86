#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

using RequestFailure = std::function<void(const std::optional<std::string>&)>;

} // namespace Corvane::Ads::Managed
