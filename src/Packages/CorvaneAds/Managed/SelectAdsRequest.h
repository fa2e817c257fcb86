#pragma once

#include "Packages/CorvaneAds/Managed/RequestFailure.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

class IReportService;

/// The answer to a selectAds request.
struct SelectAdsResponse
{
    /// The id the caller gave, not read from the body.
    std::string RequestId;
    /// The body, when it is a JSON object.
    std::optional<Core::VariantMap> ResponseDictionary;
};

/// Asks the ad decision engine for the waterfalls of one or more slots.
class SelectAdsRequest final : public BaseAdEngineRequest
{
public:
    static constexpr const char* SELECT_ADS_PATH = "selectAds";
    static constexpr const char* CLIENT_STORAGE = "clientStorage";
    static constexpr const char* AD_SLOT_NAMES = "adSlotNames";
    static constexpr const char* MAX_LINE_ITEMS_PARAM = "client.maxWaterfallLineItems";
    static constexpr const char* REQUEST_ID = "requestId";

    using Success = std::function<void(const SelectAdsResponse&)>;

    /// Takes the start time: the preparation reported later counts from here.
    explicit SelectAdsRequest(AdEngineEndpoint endpoint);
    /// Records no start time.
    SelectAdsRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters);

    /// The consent platform's ad-engine parameters, when given, go into the context after the request's own.
    void Execute(const std::vector<std::string>& slotNames, std::int32_t maxLineItems, const std::string& requestId,
                 std::shared_ptr<IReportService> reportService, Success success, RequestFailure failure, int retryLimit,
                 const Core::VariantMap* cmpAdEngineParameters = nullptr);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> _startTime;
    Clock::time_point _prepareTime;
};

} // namespace Corvane::Ads::Managed
