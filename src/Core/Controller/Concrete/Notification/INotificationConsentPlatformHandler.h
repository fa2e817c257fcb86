#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/Notification/INotificationConsentPopupListener.h"
#include "Core/View/Interface/Notification/INotificationConsentView.h"

#include <functional>

namespace Quadrel::Core {

class IPushNotificationService;

/// What the platform does when the player agrees: asks the system for the permission, and reports once it is
/// granted, also when the player grants it in the system settings and comes back.
class INotificationConsentPlatformHandler : public virtual Object
{
public:
    virtual void OnApproveButtonPressed() = 0;
    virtual void OnAppPause(bool paused) = 0;

    static std::shared_ptr<INotificationConsentPlatformHandler>
    GetPlatformHandler(std::shared_ptr<IPushNotificationService> notifications, std::function<void()> onAuthorized);
};

} // namespace Quadrel::Core
