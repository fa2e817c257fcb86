#pragma once

#include "Core/Service/Notification/IPushNotificationService.h"

#include <memory>

namespace Quadrel::Core {

class IApplicationEventHandler;

/// Joins the push and the local notifications behind one facade and hands them the app's pause and quit.
class PushNotificationService final : public IPushNotificationService
{
public:
    PushNotificationService(std::shared_ptr<IRemoteNotificationService> remote,
                            std::shared_ptr<ILocalNotificationService> local,
                            const std::shared_ptr<IApplicationEventHandler>& applicationEvents);

    NotificationPermissionStatus GetPermissionStatus() const override;
    void GetUserConsent(std::function<void(bool)> onConsentResult) override;
    std::string GetUserId() const override { return _remote->GetUserId(); }
    std::string GetDeviceToken() const override { return _remote->GetDeviceToken(); }
    void OnUserAuthenticated() override { _remote->OnUserAuthenticated(); }
    std::string GetLastRespondedNotificationPayload() const override;
    std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const override { return _local; }

private:
    void OnAppPause(bool paused);
    void OnAppQuit();

    std::shared_ptr<IRemoteNotificationService> _remote;
    std::shared_ptr<ILocalNotificationService> _local;
};

/// The facade of development runs on a desktop without the push SDK: nothing is granted, nobody is known, and no local
/// notification exists.
class DummyPushNotificationService final : public IPushNotificationService
{
public:
    /// `remote` is the remote service of the run, whose permission status this one reports.
    explicit DummyPushNotificationService(std::shared_ptr<IRemoteNotificationService> remote) :
        _remote(std::move(remote))
    {}

    NotificationPermissionStatus GetPermissionStatus() const override
    {
        return _remote ? _remote->GetPermissionStatus() : NotificationPermissionStatus::NotDetermined;
    }
    void GetUserConsent(std::function<void(bool)> onConsentResult) override
    {
        if (onConsentResult)
            onConsentResult(false);
    }
    std::string GetUserId() const override { return {}; }
    std::string GetDeviceToken() const override { return {}; }
    void OnUserAuthenticated() override {}
    std::string GetLastRespondedNotificationPayload() const override { return {}; }
    std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const override { return nullptr; }

private:
    std::shared_ptr<IRemoteNotificationService> _remote;
};

} // namespace Quadrel::Core
