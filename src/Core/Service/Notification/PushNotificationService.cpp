/*
 * Forwards permission and identity requests to the remote service and the opening payload to the
 * local one. The app's pause reaches both, its quit the local service alone; from there the
 * reminder centres get them as events.
 */
#include "Core/Service/Notification/PushNotificationService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Notification/EditorRemoteNotificationService.h"
#include "Core/Service/Notification/ILocalNotificationService.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

PushNotificationService::PushNotificationService(std::shared_ptr<IRemoteNotificationService> remote,
                                                 std::shared_ptr<ILocalNotificationService> local,
                                                 const std::shared_ptr<IApplicationEventHandler>& applicationEvents) :
    _remote(remote ? std::move(remote) : New<EditorRemoteNotificationService>()), _local(std::move(local))
{
    if (applicationEvents) {
        _subscriptions.Add(applicationEvents->ApplicationPause(), this, [this](bool paused) { OnAppPause(paused); });
        _subscriptions.Add(applicationEvents->ApplicationQuit(), this, [this] { OnAppQuit(); });
    }
}

NotificationPermissionStatus PushNotificationService::GetPermissionStatus() const
{
    const NotificationPermissionStatus status = _remote->GetPermissionStatus();
    Logger::Info("[PushNotificationService]::GetPermissionStatus: {0}", EnumName(status));
    return status;
}

void PushNotificationService::GetUserConsent(std::function<void(bool)> onConsentResult)
{
    Logger::Info("[PushNotificationService]::GetUserConsent:");
    // The callback goes on unchanged, so the remote service decides whether it is answered at once
    // or later.
    _remote->PromptForPermission(std::move(onConsentResult));
}

std::string PushNotificationService::GetLastRespondedNotificationPayload() const
{
    return _local ? _local->GetLastRespondedNotificationPayload() : std::string();
}

void PushNotificationService::OnAppPause(bool paused)
{
    _remote->OnAppPause(paused);
    if (_local)
        _local->OnAppPause(paused);
}

void PushNotificationService::OnAppQuit()
{
    // The remote interface has no call for quitting, so there is nothing to tell it.
    if (_local)
        _local->OnAppQuit();
}

} // namespace Quadrel::Core
