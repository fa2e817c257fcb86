/*
 * Builds the weekly sub-package offer and gives it its identity.
 */
#include "Core/Model/Campaign/SubPackageCampaign.h"

#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Campaign/RemoteCampaignBase.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

// Only the product list of the package is filled in. The expiry from the details is not copied to
// ExpireDate.
SubPackageCampaign::SubPackageCampaign(std::vector<ProductItem> products, CampaignDetails details) :
    RemoteCampaignBase(CampaignId::SubPackageCampaign, ProductPackage{.Products = std::move(products)},
                       std::move(details))
{}

// Replaces the expiry-based id, since this kind keeps the default expiry.
std::string SubPackageCampaign::UniqueId() const
{
    const DateTime now = DateTime::UtcNow();
    return Format("{0}-{1}", now.Year(), now.WeekOfYear());
}

} // namespace Quadrel::Core
