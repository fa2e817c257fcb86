#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"

namespace Corvane::Ads::Managed {

// The native creative layer lives in the companion of the Android build, which this build does not carry: no rich
// or image creative can be made here, and the waterfall goes on past such a line item.

std::shared_ptr<ICreativeAdapter> NativeCreativeAdapter::CreateImage(const std::shared_ptr<LineItem>&,
                                                                     const std::shared_ptr<ICreativeAdapterDelegate>&,
                                                                     const std::shared_ptr<IReportService>&,
                                                                     ImagePlacementType)
{
    AdLogger::Warning("NativeCreativeAdapter Unable to create an image creative without the native layer");
    return nullptr;
}

std::shared_ptr<ICreativeAdapter> NativeCreativeAdapter::CreateMraid(const std::shared_ptr<LineItem>&,
                                                                     const std::shared_ptr<ICreativeAdapterDelegate>&,
                                                                     const std::shared_ptr<IReportService>&,
                                                                     RichPlacementType)
{
    AdLogger::Warning("NativeCreativeAdapter Unable to create a rich creative without the native layer");
    return nullptr;
}

} // namespace Corvane::Ads::Managed
