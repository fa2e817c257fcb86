#pragma once

#include "Core/Service/Notification/IPushNotificationService.h"

#include <memory>

namespace Quadrel::Core {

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
