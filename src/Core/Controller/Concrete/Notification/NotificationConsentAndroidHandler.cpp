/*
 * Turns two signals, the answer to a permission request and a change of the app's pause state,
 * into one callback. Both can report the same grant, so the receiver must bear repeated calls.
 */
#include "Core/Controller/Concrete/Notification/NotificationConsentAndroidHandler.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

NotificationConsentAndroidHandler::NotificationConsentAndroidHandler(
    std::shared_ptr<IPushNotificationService> notifications, std::function<void()> onAuthorized) :
    _notifications(std::move(notifications)), _onAuthorized(std::move(onAuthorized))
{}

void NotificationConsentAndroidHandler::OnApproveButtonPressed()
{
    if (!_notifications)
        return;
    // The answer may come after this method has returned and the lambda reads members through
    // this, so Weak ties it to the handler.
    _notifications->GetUserConsent(Weak(this, [this](bool granted) {
        Logger::Info("[NotificationConsentAndroidHandler]::OnApproveButtonPressed: {0}",
                     EnumName(_notifications->GetPermissionStatus()));
        // A refusal reports nothing; a later grant is then noticed by OnAppPause.
        if (granted && _onAuthorized)
            _onAuthorized();
    }));
}

// Asks for the status afresh on each call and keeps no record of earlier reports, so every pause
// or resume while authorized calls back again.
void NotificationConsentAndroidHandler::OnAppPause(bool /*paused*/)
{
    // Either way: coming back from the system settings is a resume.
    if (_notifications && _notifications->GetPermissionStatus() == NotificationPermissionStatus::Authorized &&
        _onAuthorized)
        _onAuthorized();
}

} // namespace Quadrel::Core
