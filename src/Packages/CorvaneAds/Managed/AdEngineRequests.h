#pragma once

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/AdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

class IReportService;

using RequestFailure = std::function<void(const std::optional<std::string>&)>;

/// The answer to a selectAds request.
struct SelectAdsResponse
{
    /// The id the caller gave, not read from the body.
    std::string RequestId;
    /// The body, when it is a JSON object.
    std::optional<Core::VariantMap> ResponseDictionary;
};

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

/// Tells the ad decision engine that a rewarded ad with a reward claim has completed. Its answer is not read.
class RewardGrantVerificationRequest final : public BaseAdEngineRequest
{
public:
    static constexpr const char* REWARDED_AD_COMPLETE_PATH = "rewardedAdComplete";
    static constexpr const char* CUSTOM_DATA = "customData";
    static constexpr const char* LOG_TAG = "RewardGrantVerificationRequest";

    RewardGrantVerificationRequest(AdEngineEndpoint endpoint, std::string playerId);
    RewardGrantVerificationRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters,
                                   std::string playerId);

    void Execute(const std::shared_ptr<UniZuvaCredit>& credit, const std::string& adUnitId,
                 std::function<void()> success, RequestFailure failure, int retryLimit);

private:
    std::string _playerId;
};

} // namespace Corvane::Ads::Managed
