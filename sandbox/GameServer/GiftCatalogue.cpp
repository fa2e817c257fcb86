/*
 * Builds the price map by scanning a folder for gift files and parsing each one leniently, so a
 * bad entry or file costs only its own prices.
 */
#include "GiftCatalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Sandbox {

GiftPrices ParseGiftPrices(std::string_view text)
{
    GiftPrices prices;
    // With exceptions off, malformed text becomes a discarded value, which is not an array.
    const nlohmann::json gifts = nlohmann::json::parse(text, nullptr, false);
    if (!gifts.is_array())
        return prices;
    // A price of 0 is kept and a negative one skipped; a repeated id takes the later price.
    for (const nlohmann::json& gift : gifts)
        if (gift.is_object() && gift.contains("id") && gift["id"].is_number_integer() && gift.contains("price") &&
            gift["price"].is_number_integer() && gift["price"].get<std::int64_t>() >= 0)
            prices[gift["id"].get<int>()] = gift["price"].get<std::int64_t>();
    return prices;
}

GiftPrices LoadGiftPrices(const std::filesystem::path& folder)
{
    GiftPrices prices;
    std::error_code error;
    // The error code makes a missing folder an empty result instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || name.find("gifts") == std::string::npos)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // Merge keeps ids already present, so between files the first one read wins.
        prices.merge(ParseGiftPrices(text.str()));
    }
    return prices;
}

} // namespace Sandbox
