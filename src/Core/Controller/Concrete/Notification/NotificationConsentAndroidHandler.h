/*
 * Declares the consent handler that works on the push notification service. It keeps no state of
 * its own beyond the service and the callback it was built with.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Notification/INotificationConsentPlatformHandler.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/Notification/INotificationConsentPopupListener.h"
#include "Core/View/Interface/Notification/INotificationConsentView.h"

#include <functional>

namespace Quadrel::Core {

class IPushNotificationService;

/// The phone's handler: the system permission request of the notifications facade.
class NotificationConsentAndroidHandler final : public INotificationConsentPlatformHandler
{
public:
    NotificationConsentAndroidHandler(std::shared_ptr<IPushNotificationService> notifications,
                                      std::function<void()> onAuthorized);

    void OnApproveButtonPressed() override;
    void OnAppPause(bool paused) override;

private:
    // May be null; both methods then do nothing.
    std::shared_ptr<IPushNotificationService> _notifications;
    // May be empty; the permission is still requested, but a grant is not reported.
    std::function<void()> _onAuthorized;
};

} // namespace Quadrel::Core
