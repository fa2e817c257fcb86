#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/View/Interface/Vedozo/IVedozoAnnouncementListener.h"
#include "Core/View/Interface/Vedozo/IVedozoAnnouncementView.h"

namespace Quadrel::Core {

class ICampaignService;
class IPrefs;
class IRequestService;
class ITrackService;
class IVedozoService;
class OptimizationServiceBase;
class UserModel;

/// The main screen's invitation to the running race, at most once a day and only while the race experiment turns it
/// on; its play button enters the race lobby.
class VedozoAnnouncementController final : public BaseCampaignController, public IVedozoAnnouncementListener
{
public:
    /// Hours between two showings.
    static constexpr double HoursBetweenShowings = 24;

    VedozoAnnouncementController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                 const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnCloseButtonPressed() override;
    void OnPlayNowButtonPressed() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override {}
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    void Track(std::string phylum, std::string clazz) const;

    CampaignPtr _campaign;
    std::shared_ptr<OptimizationServiceBase> _optimization;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ICampaignService> _campaigns;
};

} // namespace Quadrel::Core
