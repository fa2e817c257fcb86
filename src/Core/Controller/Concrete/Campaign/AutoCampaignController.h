/*
 * Declares the automatic campaign's popup as a specialisation of RemoteCampaignController, which
 * runs the purchase from the press to its outcome. This class supplies the view loading, the
 * countdown and the tracking phylum, and takes the base's other hooks as they are.
 */
#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Controller/Concrete/Campaign/RemoteCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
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

/// The automatic campaign: one discounted package with a countdown to the campaign's expiry.
class AutoCampaignController final : public RemoteCampaignController
{
public:
    // The campaign may be null; the base's CanShow then refuses the popup.
    AutoCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                           const std::shared_ptr<IControllerListener>& owner,
                           std::shared_ptr<RemoteCampaignBase> campaign);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    // Becomes the Phylum of the tracked purchase, so changing the text changes the reported data.
    std::string PurchasePhylum() const override { return "auto_campaign"; }
};

} // namespace Quadrel::Core
