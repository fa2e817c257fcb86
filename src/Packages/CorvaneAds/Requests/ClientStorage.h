#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/DateTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Ads {

struct ClientStorageItem
{
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view EXPIRATION = "expiration";

    Core::Variant value;
    /// In UTC.
    Runtime::DateTime expiryDate;
};

/// Values that the ad decision engine asks the client to keep for a while, kept in the preferences across runs and
/// sent back with the device information of every request. One store for the run, read on first use.
class ClientStorage
{
public:
    static constexpr std::string_view CCPA_IS_PLAYER_OPT_OUT_KEY = "ccpa_is_player_opt_out";
    static constexpr std::string_view PLAYER_PREFS_ADENGINE_PREFIX = "redezur_adengine";
    static constexpr std::string_view PLAYER_PREFS_CLIENT_STORAGE = "redezur_adengine_clientstorage";
    static constexpr std::string_view PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS =
        "redezur_adengine_fullscreenImpressionDetails";
    static constexpr std::string_view PLAYER_PREFS_BANNER_IMPRESSION_DETAILS =
        "redezur_adengine_bannerImpressionDetails";
    static constexpr Runtime::TimeSpan DefaultExpiration = Runtime::TimeSpan::FromSeconds(600);
    static constexpr std::string_view SET = "set";
    static constexpr std::string_view INCRBY = "incrBy";

    static ClientStorage& SharedStorage();

    /// Drops what has expired, then {key: {"value": v}}, with the packed "expiration" when asked.
    Core::VariantMap GetItems(bool includeExpiryDate);
    /// Applies an ad selection answer's "set" and "incrBy" members and stores the result.
    void Update(const Core::VariantMap* adEngineResponse);

    static std::optional<AdImpressionDetails> GetLastFullScreenAdImpressionDetails();
    static void SetLastFullScreenAdImpressionDetails(const AdImpressionDetails& details);
    static std::optional<AdImpressionDetails> GetLastBannerAdImpressionDetails();
    static void SetLastBannerAdImpressionDetails(const AdImpressionDetails& details);

    /// The stored form of an expiry: the local-time kind in bit 63 over the instant's UTC ticks.
    static std::int64_t PackExpiry(Runtime::DateTime utc);
    static Runtime::DateTime UnpackExpiry(std::int64_t packed);

private:
    void Load();
    void Purge();
    void Increment(const std::string& key, const Core::VariantMap& member);

    std::map<std::string, ClientStorageItem, std::less<>> _items;
    bool _loaded = false;
};

} // namespace Corvane::Ads
