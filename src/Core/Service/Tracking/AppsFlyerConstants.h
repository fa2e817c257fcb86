#pragma once

#include <string>
#include <string_view>

namespace Quadrel::Core {

/// The event names the game gives the attribution and app-analytics SDKs.
struct AppsFlyerKey
{
    static constexpr std::string_view Login = "login";
    static constexpr std::string_view FirstGameEnd = "first_game_end";
    static constexpr std::string_view Level3Reach = "level3_reach";
    static constexpr std::string_view Level5Reach = "level5_reach";
    static constexpr std::string_view Level10Reach = "level10_reach";
    static constexpr std::string_view Level20Reach = "level20_reach";
    static constexpr std::string_view AppOpen = "app_open";
    static constexpr std::string_view Purchase = "purchase";
    static constexpr std::string_view AdMonetization = "ad_monetization";
};

/// The attribution SDK's constants for this game: its custom-data keys, its debug flag, the app id and the account's
/// developer key (a build setting).
struct AppsFlyerApp
{
    static constexpr std::string_view ClientIdKey = "client_id";
    static constexpr std::string_view VyidKey = "VYID";
    static constexpr bool IsDebug = false;
    static constexpr std::string_view AppId = "";
    /// The setting that holds the developer key, and the key used when the setting is absent.
    static constexpr std::string_view DevKeySetting = "AttributionDevKey";
    static constexpr std::string_view DefaultDevKey = "Rk7PqWm2TdVn8HxYc3LbNf";

    static std::string DevKey();
    /// The attribution SDK's own id of this install; empty when no SDK is provided.
    static std::string Id();
};

} // namespace Quadrel::Core
