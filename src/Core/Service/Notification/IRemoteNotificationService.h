#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

enum class NotificationPermissionStatus : std::int32_t { NotDetermined = 0, Authorized = 1, Denied = 2 };
QUADREL_ENUM(NotificationPermissionStatus, NotDetermined, Authorized, Denied)

/// The push notifications of the device's push service as the game uses them.
class IRemoteNotificationService : public virtual Object
{
public:
    /// The callback, which may be empty, gets whether notifications are allowed.
    virtual void PromptForPermission(std::function<void(bool)> onUserResponse) = 0;
    virtual NotificationPermissionStatus GetPermissionStatus() const = 0;
    /// The push subscription's id.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetDeviceToken() const = 0;
    virtual void OnUserAuthenticated() = 0;
    virtual void OnAppPause(bool paused) = 0;
};

} // namespace Quadrel::Core
