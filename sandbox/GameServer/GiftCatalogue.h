#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

namespace Sandbox {

/// What each gift of the client's catalogue costs, by gift id.
using GiftPrices = std::map<int, std::int64_t>;

/// Reads the prices of one catalogue file (an array of gifts with "id" and "price"); entries without both are
/// skipped, and text that is no such array yields nothing.
GiftPrices ParseGiftPrices(std::string_view text);
/// The prices of every gift file in the folder: the standing catalogue and the themes' gifts.
GiftPrices LoadGiftPrices(const std::filesystem::path& folder);

} // namespace Sandbox
