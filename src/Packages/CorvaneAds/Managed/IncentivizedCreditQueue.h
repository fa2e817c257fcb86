#pragma once

#include "Packages/CorvaneAds/Managed/LocalStorageService.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/AdEngineRequest.h"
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

class IReportService;

class IIncentivizedCreditQueue
{
public:
    virtual ~IIncentivizedCreditQueue() = default;
    virtual void AddCredit(const std::shared_ptr<UniZuvaCredit>& credit) = 0;
    virtual void ProcessedCredit(const std::shared_ptr<UniZuvaCredit>& credit) = 0;
    virtual void ValidateCredit(const std::shared_ptr<UniZuvaCredit>& credit, Credit::SuccessHandler validationSuccess,
                                Credit::FailureHandler validationFailure) = 0;
};

/// The credits not yet processed, by reward claim, kept in the player preferences so that they outlive the process.
class PendingCreditStorage
{
public:
    static constexpr const char* PREFERENCE_KEY = "redezur_adengine_pendingcredits";
    static constexpr const char* LOG_TAG = "PendingCreditStorage";

    /// The one storage of the run, which reads the stored credits when first used.
    static PendingCreditStorage& SharedStorage();
    /// Where the native side's pending credits are read from: the engine's companion by default.
    static std::function<std::optional<std::string>()>& NativePendingCredits();

    PendingCreditStorage();

    const std::map<std::string, std::shared_ptr<UniZuvaCredit>>& GetPendingCredits() const { return _credits; }
    void SaveCredit(const std::shared_ptr<UniZuvaCredit>& credit);
    void RemoveCredit(const std::shared_ptr<UniZuvaCredit>& credit);

    /// A credit from the native side's record; none without a reward claim.
    static std::shared_ptr<UniZuvaCredit> FromDictionary(const Core::VariantMap* map);

private:
    void ReadCredits();
    std::map<std::string, std::shared_ptr<UniZuvaCredit>> ReadCreditsFromNativeLocation() const;
    void Save() const;

    std::map<std::string, std::shared_ptr<UniZuvaCredit>> _credits;
};

/// Announces every unprocessed rewarded credit to the game, again on a timer until the game reports it processed or
/// the notification limit is reached, and validates credits with the ad decision engine.
class IncentivizedCreditQueue final : public IIncentivizedCreditQueue,
                                      public IAdService,
                                      public std::enable_shared_from_this<IncentivizedCreditQueue>
{
public:
    static constexpr const char* INC_CREDIT_RETRY_INTERVAL = "incentivizedCreditRetryInterval";
    static constexpr const char* INC_CREDIT_RETRY_LIMIT = "incentivizedCreditRetryLimit";
    static constexpr int DEFAULT_RETRY_INTERVAL = 300;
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
    PendingCreditStorage& _pendingCreditStorage;
    std::int32_t _incentivizedCreditRetryInterval = DEFAULT_RETRY_INTERVAL;
    std::int32_t _incentivizedCreditRetryLimit = DEFAULT_RETRY_LIMIT;
    Runtime::TimerId _pendingCreditsTask = Runtime::TimerId::None;
};

} // namespace Corvane::Ads::Managed
