#pragma once

#include "Core/Service/DeepLink/IDeepLinkService.h"
#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Utils/Events/DeepLinkEvent.h"
#include "Platform/Sdks/ILocalNotifier.h"
#include "Platform/Sdks/IPushSdk.h"

#include <map>
#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// A push service whose permission and answers the test sets.
class ScriptedPushSdk final : public Platform::IPushSdk
{
public:
    void Initialize(const std::string& appId) override { AppId = appId; }
    void SetShownInForeground(bool shown) override { ShownInForeground = shown; }
    void ClearAllNotifications() override { ++Cleared; }
    Platform::PushPermission NativePermission() const override { return Permission; }
    // True for Authorized alone. With Provisional this and IsOptedIn say false while
    // NativePermission still reports the real value.
    bool HasPermission() const override { return Permission == Platform::PushPermission::Authorized; }
    bool CanRequestPermission() const override { return CanRequest; }
    // Records the request and keeps the callback without answering. The test replies by calling
    // PendingRequest; a second request replaces the first callback, whose caller then gets no
    // answer.
    void RequestPermission(bool fallbackToSettings, std::function<void(bool)> onResult) override
    {
        Requests.push_back(fallbackToSettings);
        PendingRequest = std::move(onResult);
    }
    std::string SubscriptionId() const override { return "push-id"; }
    std::string SubscriptionToken() const override { return "push-token"; }
    bool IsOptedIn() const override { return HasPermission(); }
    // Writes one line per tag in key order, since a std::map is sorted. The lines look the same as
    // those of AddTag, so the log does not tell which of the two was used.
    void AddTags(const std::map<std::string, std::string>& tags) override
    {
        for (const auto& [key, value] : tags)
            TagLog.push_back("add " + key + "=" + value);
    }
    void RemoveTags(const std::vector<std::string>& keys) override
    {
        for (const auto& key : keys)
            TagLog.push_back("remove " + key);
    }
    void AddTag(const std::string& key, const std::string& value) override
    {
        TagLog.push_back("add " + key + "=" + value);
    }

    std::string AppId;
    // Starts as true so that a test finding false knows the service switched it off.
    bool ShownInForeground = true;
    int Cleared = 0;
    Platform::PushPermission Permission = Platform::PushPermission::NotDetermined;
    bool CanRequest = true;
    std::vector<bool> Requests;
    // Empty until the first request; calling it before then throws std::bad_function_call.
    std::function<void(bool)> PendingRequest;
    std::vector<std::string> TagLog;
};

// Both ways in end in SetDeepLink, so Links holds them in order of arrival. It never reports a
// link as available and has no event to hand out.
class RecordingDeepLinks final : public IDeepLinkService
{
public:
    Event<>& OnDeepLinkAvailable() override { return _available; }
    bool IsDeepLinkAvailable() const override { return false; }
    std::shared_ptr<DeepLinkEvent> GetEvent() override { return nullptr; }
    // A missing url is stored as an empty string, so the list keeps one entry per call but does
    // not tell nullopt from "".
    void SetDeepLink(const std::optional<std::string>& url) override { Links.push_back(url.value_or("")); }
    void OnApplicationDeepLinkActivated(const std::string& url) override { SetDeepLink(url); }
    std::vector<std::string> Links;

private:
    Event<> _available;
};

/// Writes down each schedule and cancel as a line.
class RecordingLocalNotifier final : public Platform::ILocalNotifier
{
public:
    void RegisterChannel(const Platform::NotificationChannel& channel) override { Channels.push_back(channel); }
    // Replaces a notification with the same id in Scheduled, while Log keeps a line for each call.
    // Tests read the first for what is pending and the second for the order of calls.
    void Schedule(int identifier, const Platform::LocalNotification& notification) override
    {
        Log.push_back("schedule " + std::to_string(identifier) + " " + notification.Title);
        Scheduled[identifier] = notification;
    }
    // Logged even if the id is unknown; erasing a missing key does nothing.
    void Cancel(int identifier) override
    {
        Log.push_back("cancel " + std::to_string(identifier));
        Scheduled.erase(identifier);
    }
    std::optional<std::string> LastOpenedPayload() const override { return Payload; }

    std::vector<Platform::NotificationChannel> Channels;
    std::vector<std::string> Log;
    std::map<int, Platform::LocalNotification> Scheduled;
    std::optional<std::string> Payload;
};

/// The facade as the centres see it: only the local service.
class LocalOnlyNotifications final : public IPushNotificationService
{
public:
    explicit LocalOnlyNotifications(std::shared_ptr<ILocalNotificationService> local) : _local(std::move(local)) {}
    NotificationPermissionStatus GetPermissionStatus() const override { return {}; }
    // Drops the callback without calling it, so code that waits for a consent here gets no answer.
    void GetUserConsent(std::function<void(bool)>) override {}
    std::string GetUserId() const override { return {}; }
    std::string GetDeviceToken() const override { return {}; }
    void OnUserAuthenticated() override {}
    std::string GetLastRespondedNotificationPayload() const override { return {}; }
    std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const override { return _local; }

private:
    std::shared_ptr<ILocalNotificationService> _local;
};

} // namespace Quadrel::Core::Testing
