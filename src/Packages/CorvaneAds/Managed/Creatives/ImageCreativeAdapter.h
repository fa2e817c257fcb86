/*
 * Declares the adapter for image creatives, which takes its behaviour from NativeCreativeAdapter
 * and adds only its own way of being created.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapterBase.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"

#include <memory>

namespace Corvane::Ads::Managed {

class ImageCreativeAdapter final : public NativeCreativeAdapter
{
public:
    // Use this rather than a constructor: only here is the native counterpart created and
    // registered with the adapter.
    static std::shared_ptr<ImageCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem,
                                                        std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                        std::shared_ptr<IReportService> reportService,
                                                        ImagePlacementType placement);

private:
    using NativeCreativeAdapter::NativeCreativeAdapter;
};

} // namespace Corvane::Ads::Managed
