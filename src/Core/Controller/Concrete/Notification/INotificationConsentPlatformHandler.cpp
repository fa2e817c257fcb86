/*
 * Supplies the factory of the consent handler interface, so that callers depend on the interface
 * while the concrete class is named here.
 */
#include "Core/Controller/Concrete/Notification/INotificationConsentPlatformHandler.h"

#include "Core/Controller/Concrete/Notification/NotificationConsentAndroidHandler.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

std::shared_ptr<INotificationConsentPlatformHandler>
INotificationConsentPlatformHandler::GetPlatformHandler(std::shared_ptr<IPushNotificationService> notifications,
                                                        std::function<void()> onAuthorized)
{
    // Both arguments are moved on into the handler, which then holds its own share of the service
    // and the callback.
    return New<NotificationConsentAndroidHandler>(std::move(notifications), std::move(onAuthorized));
}

} // namespace Quadrel::Core
