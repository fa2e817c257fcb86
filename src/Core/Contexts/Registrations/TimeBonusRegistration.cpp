/*
 * Registers the time bonus manager, giving it the services it works with, a notification center of
 * its own and a callback that makes the bonus's controllers.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Controller/Concrete/TimeBonus/TimeBonusController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Notification/LocalNotificationsAdapter.h"
#include "Core/Service/Notification/PushNotificationService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/TimeBonus/TimeBonusManager.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {

// The push notification service is dereferenced here to reach its local notifications, so it must
// be registered first; the other services are also looked up at this point.
void RegisterTimeBonus(const std::shared_ptr<Locator>& common)
{
    common->Add<ITimeBonusManager>(New<TimeBonusManager>(
        TimeBonusManager::Services{
            .Requests = common->Get<IRequestService>(),
            .Game = common->Get<ActiveGameModel>(),
            .User = common->Get<UserModel>(),
            .RemoteLayer = common->Get<IRemoteLayer>(),
            .Notifications = New<TimeBonusNotificationCenter>(
                New<LocalNotificationsAdapter>(common->Get<IPushNotificationService>()->GetLocalNotificationService()),
                common->Get<SettingsModel>())},
        [locator = Handle<Locator>(common)](std::shared_ptr<TimeBonusModel> model,
                                            Handle<IContext> context) -> std::shared_ptr<ITimeBonusController> {
            // The locator holds the manager and the manager is given this callback, so a strong
            // capture could keep them all alive. Once the locator has gone no controller can be
            // made, and the caller gets null.
            const auto services = locator.Lock();
            if (!services)
                return nullptr;
            return New<TimeBonusController>(services, std::move(context), std::move(model));
        }));
}

} // namespace Quadrel::Core::Registrations
