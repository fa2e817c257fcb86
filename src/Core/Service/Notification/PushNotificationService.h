#pragma once

#include "Core/Service/Notification/IPushNotificationService.h"
#include "Runtime/Subscriptions.h"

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

    /// The app's pause and quit, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
