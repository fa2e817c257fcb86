/*
 * Holds the attribution configuration in two shapes: a builder that the game fills in, and the
 * settings object that the tracker strategy and the SDK wrapper share. The settings stay mutable
 * after `Build`, because starting a session with its own settings overwrites the game id, the game
 * version and the environment.
 */
#pragma once

#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Metrics::UserAcquisition {

/// How the attribution SDK is set up and what the strategy reports with every event.
struct AppsFlyerSettings
{
    class Builder;

    std::optional<std::string> AppId;
    // A session cannot start while this is absent or empty.
    std::optional<std::string> DevKey;
    std::optional<std::string> CorvaneGameId;
    std::optional<std::string> GameBundleVersion;
    std::optional<std::string> GameId;
    std::optional<std::string> GameVersion;
    TrackerEnvironment Environment = TrackerEnvironment::Sandbox;
    // Bounds the events kept in memory before the SDK has started; a negative value counts as
    // zero.
    int MaxEventQueueSize = 0;
    bool IsDebug = false;
    bool DisableAppsFlyerSkAdNetwork = false;
    bool ShouldDisableAppsFlyer = false;
    IAttributionSdk::DeepLinkHandler DeeplinkEventHandler;
    std::optional<std::string> OneLinkTemplateID;
    std::optional<std::vector<std::string>> OneLinkCustomDomains;
    int MaxTimeoutIntervalInSecondsForATTUserAuthorization = 0;
    std::optional<std::vector<std::string>> SharingFilterForPartners;
};

class AppsFlyerSettings::Builder
{
public:
    // The key comes before the app id; both have the same type, so swapped arguments would compile
    // unnoticed.
    Builder(std::optional<std::string> devKey, std::optional<std::string> appId, bool isDebug, int maxEventQueueSize,
            bool disableAppsFlyerSkAdNetwork) :
        DevKey(std::move(devKey)), AppId(std::move(appId)), IsDebug(isDebug), MaxEventQueueSize(maxEventQueueSize),
        DisableAppsFlyerSkAdNetwork(disableAppsFlyerSkAdNetwork)
    {}

    std::optional<std::string> DevKey;
    std::optional<std::string> AppId;
    bool IsDebug = false;
    int MaxEventQueueSize = 0;
    bool DisableAppsFlyerSkAdNetwork = false;
    std::optional<std::string> CorvaneGameId;
    std::optional<std::string> GameBundleVersion;
    TrackerEnvironment Environment = TrackerEnvironment::Sandbox;
    bool ShouldDisableAppsFlyer = false;
    IAttributionSdk::DeepLinkHandler DeeplinkEventHandler;
    std::optional<std::string> OneLinkTemplateID;
    std::optional<std::vector<std::string>> OneLinkCustomDomains;
    int MaxTimeoutIntervalInSecondsForATTUserAuthorization = 0;
    // Starts as an empty list, whereas the settings' own field starts absent, so built settings
    // carry a list unless the caller resets it.
    std::optional<std::vector<std::string>> SharingFilterForPartners = std::vector<std::string>();

    /// The game's id and version come from `CorvaneGameId` and `GameBundleVersion`; blank texts become absent.
    std::shared_ptr<AppsFlyerSettings> Build() const;
};

} // namespace Corvane::Metrics::UserAcquisition
