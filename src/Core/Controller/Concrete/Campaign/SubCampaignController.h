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

class SettingsModel;

/// The special offer of three packages under a description addressed to the player.
class SubCampaignController final : public RemoteCampaignController
{
public:
    SubCampaignController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                          const std::shared_ptr<IControllerListener>& owner,
                          std::shared_ptr<RemoteCampaignBase> campaign);

    /// The package's second and third products (as far as it has them) and then its last one.
    static std::vector<ProductItem> OfferedProducts(const std::vector<ProductItem>& package);
    /// The localisation key of the description: "specialOfferText_" and the first product's campaign text in
    /// upper case.
    static std::string DescriptionKey(const std::vector<ProductItem>& package);

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    std::string PurchasePhylum() const override { return "alt_paket"; }
    bool TracksPurchaseFirst() const override { return true; }

private:
    std::shared_ptr<SettingsModel> _settings;
};

} // namespace Quadrel::Core
