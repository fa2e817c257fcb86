#pragma once

#include "Packages/CorvaneAds/Managed/ReportEvent.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// Uploads a batch of stored report events to the ad decision engine. Its answer's body is not read.
class ReportRequest final : public BaseAdEngineRequest
{
public:
    static constexpr const char* REPORT_PATH = "report";
    static constexpr const char* EVENTS = "events";
    static constexpr const char* LOG_TAG = "ReportRequest";

    using Success = std::function<void()>;
    using Failure = std::function<void(const std::optional<std::string>&)>;

    /// The current ads manager's contexts and auth token, with the default members.
    explicit ReportRequest(AdEngineEndpoint endpoint);
    ReportRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters);

    /// "events" holds each event's fields in list order; one whose text is no JSON object goes as null. Without a
    /// list nothing is sent and `failure` is told why.
    void Execute(const std::optional<std::vector<ReportEvent>>& events, Success success, Failure failure,
                 int retryLimit);
};

} // namespace Corvane::Ads::Managed
