#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapters.h"

#include <memory>

namespace Corvane::Ads::Managed {

/// The creatives that the native creative layer renders: rich (HTML) and image creatives.
class NativeCreativeAdapter
{
public:
    static std::shared_ptr<ICreativeAdapter> CreateImage(const std::shared_ptr<LineItem>& lineItem,
                                                         const std::shared_ptr<ICreativeAdapterDelegate>& delegate,
                                                         const std::shared_ptr<IReportService>& reportService,
                                                         ImagePlacementType placement);
    static std::shared_ptr<ICreativeAdapter> CreateMraid(const std::shared_ptr<LineItem>& lineItem,
                                                         const std::shared_ptr<ICreativeAdapterDelegate>& delegate,
                                                         const std::shared_ptr<IReportService>& reportService,
                                                         RichPlacementType placement);
};

} // namespace Corvane::Ads::Managed
