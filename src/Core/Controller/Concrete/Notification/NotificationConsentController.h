#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Notification/INotificationConsentPlatformHandler.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/Notification/INotificationConsentPopupListener.h"
#include "Core/View/Interface/Notification/INotificationConsentView.h"

namespace Quadrel::Core {

class IApplicationEventHandler;
class IPrefs;
class IPushNotificationService;
class ITrackService;
class UserModel;

/// The lobby popup that asks a player who has not allowed notifications to allow them: at most once in seven days
/// and once in a run. The seven days count from the popup's showing, whatever the answer; it closes once the
/// permission is granted or the player closes it.
class NotificationConsentController final : public BaseCampaignController,
                                            public INotificationConsentPopupListener,
                                            public IBackButtonClickable
{
public:
    static constexpr double DaysBetweenAsks = 7;

    NotificationConsentController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                  const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);
    ~NotificationConsentController() override;

    bool CanShow() override;
    void OnApproveButtonPressed() override;
    void OnCloseButtonPressed() override;
    void OnAndroidBack() override { OnCloseButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnAuthorized();
    void Track(std::string phylum, std::string className) const;

    CampaignPtr _campaign;
    std::shared_ptr<IPushNotificationService> _notifications;
    std::shared_ptr<IApplicationEventHandler> _appEvents;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ITrackService> _track;
    std::shared_ptr<INotificationConsentPlatformHandler> _platform;
};

} // namespace Quadrel::Core
