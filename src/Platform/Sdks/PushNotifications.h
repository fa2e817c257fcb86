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

/// A desktop has no push service: nothing arrives, the permission is granted when asked for, and tags are kept in
/// memory.
class DesktopPushSdk final : public IPushSdk
{
public:
    void Initialize(const std::string&) override {}
    void SetShownInForeground(bool) override {}
    void ClearAllNotifications() override {}
    PushPermission NativePermission() const override
    {
        return _granted ? PushPermission::Authorized : PushPermission::NotDetermined;
    }
    bool HasPermission() const override { return _granted; }
    bool CanRequestPermission() const override { return !_granted; }
    void RequestPermission(bool fallbackToSettings, std::function<void(bool)> onResult) override;
    std::string SubscriptionId() const override { return {}; }
    std::string SubscriptionToken() const override { return {}; }
    bool IsOptedIn() const override { return _granted; }
    void AddTags(const std::map<std::string, std::string>& tags) override;
    void RemoveTags(const std::vector<std::string>& keys) override;
    void AddTag(const std::string& key, const std::string& value) override { _tags[key] = value; }

    const std::map<std::string, std::string>& Tags() const { return _tags; }

private:
    bool _granted = false;
    std::map<std::string, std::string> _tags;
};

} // namespace Platform
