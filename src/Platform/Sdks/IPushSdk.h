#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// The push service's own permission values.
enum class PushPermission { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4 };

/// A notification the player pressed.
struct PushClick
{
    std::string ActionId;
    std::string LaunchUrl;
    /// The notification's additional data, each value as text; absent when the notification carries none.
    std::optional<std::map<std::string, std::string>> AdditionalData;
};

/// The device's push-notification service: registration, the push subscription, tags on the user, and the
/// notifications it shows. Events may come on a thread of the service.
class IPushSdk : public virtual Object
{
public:
    virtual void Initialize(const std::string& appId) = 0;
    /// Whether a notification that arrives while the app is in front is shown.
    virtual void SetShownInForeground(bool shown) = 0;
    virtual void ClearAllNotifications() = 0;

    virtual PushPermission NativePermission() const = 0;
    virtual bool HasPermission() const = 0;
    virtual bool CanRequestPermission() const = 0;
    /// With `fallbackToSettings` the system settings open when the system will no longer ask. The callback gets
    /// whether the permission is granted.
    virtual void RequestPermission(bool fallbackToSettings, std::function<void(bool)> onResult) = 0;

    virtual std::string SubscriptionId() const = 0;
    virtual std::string SubscriptionToken() const = 0;
    virtual bool IsOptedIn() const = 0;

    virtual void AddTags(const std::map<std::string, std::string>& tags) = 0;
    virtual void RemoveTags(const std::vector<std::string>& keys) = 0;
    virtual void AddTag(const std::string& key, const std::string& value) = 0;

    Event<PushClick> OnClicked;
    Event<bool> OnPermissionChanged;
};

} // namespace Platform
