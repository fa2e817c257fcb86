/*
 * Answers push requests at once with a refusal or an empty value, so PushNotificationService can
 * use it as the remote service when it is given none.
 */
#pragma once

#include "Core/Service/Notification/IRemoteNotificationService.h"

#include <functional>
#include <string>

namespace Quadrel::Core {

/// Where no push service exists: nothing is allowed and nothing arrives.
class EditorRemoteNotificationService final : public IRemoteNotificationService
{
public:
    void PromptForPermission(std::function<void(bool)> onUserResponse) override
    {
        // The answer arrives before this call returns; an empty std::function must be skipped,
        // since calling it throws.
        if (onUserResponse)
            onUserResponse(false);
    }
    NotificationPermissionStatus GetPermissionStatus() const override
    {
        return NotificationPermissionStatus::NotDetermined;
    }
    std::string GetUserId() const override { return {}; }
    std::string GetDeviceToken() const override { return {}; }
    void OnUserAuthenticated() override {}
    void OnAppPause(bool) override {}
};

} // namespace Quadrel::Core
