#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

class IReportService;

/// What a slot controller is built from.
struct AdControllerParameters
{
    virtual ~AdControllerParameters() = default;

    ZuvaConstants::MediatorType MediatorType = ZuvaConstants::MediatorType::unknown;
    std::string SlotName;
    AdSlotType SlotType = AdSlotType::None;
    /// The engine's initialization configuration, read only through `GetConfig`.
    std::optional<Core::VariantMap> Configurations;
    /// Nothing is reported without one.
    std::shared_ptr<IReportService> ReportService;
    std::shared_ptr<const AdClientConfigOptions> ClientConfigOptions;
    /// Where the slot's selectAds requests go.
    AdEngineEndpoint Endpoint;
};

} // namespace Corvane::Ads::Managed
