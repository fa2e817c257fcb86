#pragma once

#include "Core/Service/Notification/IRemoteNotificationService.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

class ILocalNotificationService;

/// The notifications facade: push permission and identity for the screens and the sign-in, and the local
/// notifications for the reminder centres.
class IPushNotificationService : public virtual Object
{
public:
    virtual NotificationPermissionStatus GetPermissionStatus() const = 0;
    virtual void GetUserConsent(std::function<void(bool)> onConsentResult) = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetDeviceToken() const = 0;
    virtual void OnUserAuthenticated() = 0;
    virtual std::string GetLastRespondedNotificationPayload() const = 0;
    /// None where local notifications do not exist.
    virtual std::shared_ptr<ILocalNotificationService> GetLocalNotificationService() const = 0;
};

} // namespace Quadrel::Core
