#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Corvane::Core::HtmlEntities {

/// The character that an HTML 4 entity name (without "&" and ";") stands for; names are case-sensitive.
std::optional<char32_t> Find(std::string_view name);
std::size_t Count();

} // namespace Corvane::Core::HtmlEntities
