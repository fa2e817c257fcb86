/*
 * Builds an image adapter in two halves, the C++ object and its counterpart behind the native
 * interface, and ties them together before handing the adapter out.
 */
#include "Packages/CorvaneAds/Managed/Creatives/ImageCreativeAdapter.h"

#include "Packages/CorvaneAds/Engine/UniZuvaNativeInterface.h"
#include "Packages/CorvaneAds/Engine/UniZuvaNativeMessageReceiver.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"

namespace Corvane::Ads::Managed {

std::shared_ptr<ImageCreativeAdapter> ImageCreativeAdapter::Create(std::shared_ptr<LineItem> lineItem,
                                                                   std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                                   std::shared_ptr<IReportService> reportService,
                                                                   ImagePlacementType placement)
{
    // Comes before the native counterpart is created, so that the routes are in place for its
    // messages.
    InstallRoutes();
    std::shared_ptr<ImageCreativeAdapter> adapter(
        new ImageCreativeAdapter(std::move(lineItem), std::move(delegate), std::move(reportService)));
    // Reads the line item back from the adapter, since the parameter was moved from above and is
    // now empty. Without a line item the native side is given no JSON.
    const auto json =
        adapter->_lineItem ? std::optional<std::string>(BuildLineItemString(*adapter->_lineItem)) : std::nullopt;
    adapter->Register(UniZuvaNativeInterface::CreateImageCreativeAdapter(json, MemberName(placement)));
    return adapter;
}

} // namespace Corvane::Ads::Managed
