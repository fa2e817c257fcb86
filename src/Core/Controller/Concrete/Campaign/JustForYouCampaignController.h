#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/JustForYouCampaign.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/View/Interface/Campaign/IAutoCampaignView.h"
#include "Core/View/Interface/Campaign/IChipOfferView.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignListener.h"
#include "Core/View/Interface/Campaign/IJustForYouCampaignView.h"
#include "Core/View/Interface/Campaign/IRemoteCampaignListener.h"
#include "Core/View/Interface/Campaign/ISubPackageCampaignView.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class ILocalTrackingService;
class ITrackService;
class IWebService;

/// The personal free prize of the web login: the claim closes the popup at once and, once the server has granted
/// it, flies the chips in; a refused claim says so and leaves the prize for a later arrival.
class JustForYouCampaignController final : public BaseCampaignController, public IJustForYouCampaignListener
{
public:
    JustForYouCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                 const std::shared_ptr<IControllerListener>& owner,
                                 std::shared_ptr<JustForYouCampaign> campaign);

    bool CanShow() override;
    void OnClaimButtonClicked() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void Track(const std::string& counter) const;

    std::shared_ptr<JustForYouCampaign> _campaign;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::string _deviceId;
    bool _claimed = false;
};

} // namespace Quadrel::Core
