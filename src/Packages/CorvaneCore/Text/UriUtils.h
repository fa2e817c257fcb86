#pragma once

#include "Packages/CorvaneCore/Collections/KeyValueList.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// The queries of absolute URIs, taken apart and extended without any encoding.
struct UriUtils
{
    /// Absent for a text that is no absolute URI. Pieces split at "&" and ";", each cut at its first "=".
    static std::optional<KeyValueList<std::string, std::string>> GetQueryInfoList(std::string_view uri);
    static std::string AddQueryInfoList(std::string_view uri, const KeyValueList<std::string, std::string>& list);
};

} // namespace Corvane::Core
