/*
 * Declares the adapter for rich creatives, which fills in event handlers that its base class
 * leaves empty. Create is the way in, since it also sets the endpoint and registers the adapter
 * for messages.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/CreativeAdapterBase.h"
#include "Packages/CorvaneAds/Managed/Creatives/NativeCreativeAdapter.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <memory>

namespace Corvane::Ads::Managed {

/// A rich (HTML) creative, which also reports the creative's own events.
class MraidCreativeAdapter final : public NativeCreativeAdapter
{
public:
    static constexpr const char* LOG_TAG = "MraidCreativeAdapter";

    /// Reward grants are confirmed with the ad decision engine at `endpoint`.
    static std::shared_ptr<MraidCreativeAdapter> Create(std::shared_ptr<LineItem> lineItem,
                                                        std::weak_ptr<ICreativeAdapterDelegate> delegate,
                                                        std::shared_ptr<IReportService> reportService,
                                                        RichPlacementType placement, AdEngineEndpoint endpoint);

    // The handlers accept a null map. This one also removes the event type from the map it is
    // given, so pass one that may change.
    void Report(Core::VariantMap* fields) override;
    void ReportClick(Core::VariantMap* fields) override;
    void ReportQuartile(Core::VariantMap* fields) override;
    void ReportConsent(Core::VariantMap* fields) override;
    void ReportStop(Core::VariantMap* fields) override;
    void UpdateIncentivizedCreditPayload(Core::VariantMap* fields) override;
    void VerifyRewardGrant(Core::VariantMap* fields) override;

private:
    using NativeCreativeAdapter::NativeCreativeAdapter;

    // Set by Create after construction, as the inherited constructors don't take it, and read when
    // a reward grant is verified.
    AdEngineEndpoint _endpoint;
};

} // namespace Corvane::Ads::Managed
