#pragma once

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The link as log lines may carry it: the values of the query keys "token" and "code", which are gift tokens and
/// partner codes, become "***". Log files travel with feedback, so no credential may stand in them.
std::string MaskLinkSecrets(std::string_view link);

} // namespace Quadrel::Core
