/*
 * Declares the queue that keeps earned credits in front of the game until they are dealt with. The
 * credits themselves are not held here: they live in the `PendingCreditStorage` shared by the
 * whole run, so they outlast any one queue. The queue adds the retry settings, the report service,
 * the endpoint and the id of its timer. The constructor fills in both retry settings, so they are
 * fixed before `Start` can be called.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/IAdService.h"
#include "Packages/CorvaneAds/Managed/IIncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Runtime/MainLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads {
class InitializationConfiguration;
}

namespace Corvane::Ads::Managed {

// A forward declaration is enough, because the class only holds a shared pointer to the service.
class IReportService;

/// Announces every unprocessed rewarded credit to the game, again on a timer until the game reports it processed or
/// the notification limit is reached, and validates credits with the ad decision engine.
class IncentivizedCreditQueue final : public IIncentivizedCreditQueue,
                                      public IAdService,
                                      public std::enable_shared_from_this<IncentivizedCreditQueue>
{
public:
    // The configuration keys looked up by the constructor; the two defaults below are handed to
    // the same lookups.
    static constexpr const char* INC_CREDIT_RETRY_INTERVAL = "incentivizedCreditRetryInterval";
    static constexpr const char* INC_CREDIT_RETRY_LIMIT = "incentivizedCreditRetryLimit";
    // Counted in seconds.
    static constexpr int DefaultRetryInterval = 300;
    static constexpr int DEFAULT_RETRY_LIMIT = 10;
    static constexpr const char* ERROR_CODE_UNKNOWN = "0";
    static constexpr const char* LOG_TAG = "IncentivizedCreditQueue";

    /// Without a configuration the defaults apply too: every 300 seconds, ten announcements.
    IncentivizedCreditQueue(std::shared_ptr<const InitializationConfiguration> config,
                            std::shared_ptr<IReportService> reportService, AdEngineEndpoint endpoint);
    ~IncentivizedCreditQueue() override;

    void Start() override;
    void Destroy() override;

    void AddCredit(const std::shared_ptr<UniZuvaCredit>& credit) override;
    void ProcessedCredit(const std::shared_ptr<UniZuvaCredit>& credit) override;
    void ValidateCredit(const std::shared_ptr<UniZuvaCredit>& credit, Credit::SuccessHandler validationSuccess,
                        Credit::FailureHandler validationFailure) override;

private:
    void SendNotification(const std::shared_ptr<UniZuvaCredit>& credit);
    void ProcessPendingCredits();
    void OnPendingCreditsScheduler();

    std::shared_ptr<IReportService> _reportService;
    AdEngineEndpoint _endpoint;
    // A reference to the run's shared storage, not a copy: what one queue saves or removes is seen
    // by every other user of that storage, and the queue must not be used after the run's storage
    // is gone.
    PendingCreditStorage& _pendingCreditStorage;
    std::int32_t _incentivizedCreditRetryInterval = DefaultRetryInterval;
    std::int32_t _incentivizedCreditRetryLimit = DEFAULT_RETRY_LIMIT;
    // `None` stands for no scheduled announcement, which is the state until a timer is set.
    Runtime::TimerId _pendingCreditsTask = Runtime::TimerId::None;
};

} // namespace Corvane::Ads::Managed
