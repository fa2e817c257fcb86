/*
 * Declares the chip offer's popup on top of RemoteCampaignController. The base drives the purchase
 * and calls the overrides here for the showing rule, the view, the tracking phylum and the step
 * after a purchase. That last step is what sets this offer apart from the automatic campaign,
 * which leaves the hook empty.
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

/// The chip offer: several discounted packages with a countdown; once one is bought the offer ends.
class ChipOfferController final : public RemoteCampaignController
{
public:
    ChipOfferController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                        const std::shared_ptr<IControllerListener>& owner,
                        std::shared_ptr<RemoteCampaignBase> campaign);

    // Same answer as the base's rule, with a log line for each call.
    bool CanShow() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    // Identifies chip offer sales in the purchase event's Phylum.
    std::string PurchasePhylum() const override { return "chip_offer"; }
    void OnPurchased() override;
};

} // namespace Quadrel::Core
