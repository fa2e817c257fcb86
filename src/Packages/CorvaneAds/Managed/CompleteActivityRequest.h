#pragma once

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

class IReportService;

/// The answer to a completeActivity request, read by field name.
struct CompleteActivityResponse
{
    struct Error
    {
        std::int32_t code = 0;
        std::string description;
    };
    struct Reward
    {
        std::optional<std::string> type;
        std::optional<std::string> validity;
        std::optional<std::string> validitySignature;
        std::optional<std::string> value;
    };

    std::vector<Error> errors;
    std::optional<Reward> reward;

    /// Never fails: what is missing or of another kind stays empty.
    static CompleteActivityResponse Parse(const std::optional<std::string>& text);
};

/// Validates the credit of a rewarded impression and receives its reward. An answer with errors is retried.
class CompleteActivityRequest final : public BaseAdEngineRequest
{
public:
    static constexpr const char* COMPLETE_ACTIVITY_PATH = "completeActivity";
    static constexpr const char* ACTIVITY_PAYLOAD = "activityPayload";
    static constexpr const char* LOG_TAG = "CompleteActivityRequest";

    /// None when the body holds no JSON object at all.
    using Success = std::function<void(const std::optional<CompleteActivityResponse>&)>;
    /// The failure text, and the last answer when the engine did answer, with errors.
    using Failure =
        std::function<void(const std::optional<std::string>&, const std::optional<CompleteActivityResponse>&)>;

    explicit CompleteActivityRequest(AdEngineEndpoint endpoint);
    CompleteActivityRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters);

    void Execute(const std::shared_ptr<UniZuvaCredit>& credit, std::shared_ptr<IReportService> reportService,
                 Success success, Failure failure, int retryLimit);

    /// True when the answer holds at least one error.
    static bool ShouldRetry(const std::string& responseJson);

private:
    std::function<bool(const std::string&)> _retryRule;
};

} // namespace Corvane::Ads::Managed
