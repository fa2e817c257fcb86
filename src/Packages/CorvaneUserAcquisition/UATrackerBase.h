#pragma once

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvanePayments/Model/Decimal.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <functional>
#include <memory>

namespace Corvane::Metrics::UserAcquisition {

struct SessionStartSettings;

/// The coarse conversion value of the store's ad attribution.
enum class SkadCoarseConversionValue { Null = 0, Low = 1, Medium = 2, High = 3 };
QUADREL_ENUM(SkadCoarseConversionValue, Null, Low, Medium, High)

/// Called with the native side's error code (0 for none) and message.
using ConversionValueHandler = std::function<void(int errorCode, std::optional<std::string> errorMessage)>;

/// The user-acquisition tracker: the player's attribution milestones, reported to every partner that takes part
/// once the package is enabled and a tracking session has started. Every milestone answers whether all partners
/// took it; nothing throws.
class UATrackerBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }

    virtual void StartTrackingSession(std::shared_ptr<SessionStartSettings> settings) = 0;
    virtual void StartTrackingSession() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool OnApplicationPaused() = 0;
    virtual bool OnApplicationResumed() = 0;
    virtual bool OnFTUECompleted() = 0;
    virtual bool OnRegistration(const Core::Snid& snid) = 0;
    virtual bool OnLeveledUp(std::string level) = 0;
    virtual bool OnGameUpdated() = 0;
    virtual bool TrackPurchase(std::optional<std::string> currencyCode, double revenue,
                               std::optional<TransactionInfo> transactionInfo) = 0;
    virtual bool TrackPurchase(std::string transactionId) = 0;
    /// A store price as the purchase library holds it; reported as the nearest double, like the double form.
    virtual bool TrackPurchase(std::optional<std::string> currencyCode, const Payments::IAP::Decimal& revenue,
                               std::optional<TransactionInfo> transactionInfo)
    {
        return TrackPurchase(std::move(currencyCode), revenue.ToDouble(), std::move(transactionInfo));
    }
    virtual bool TrackCustomEvent(std::string eventName, std::optional<std::string> currencyCode, double revenue,
                                  std::optional<TransactionInfo> transactionInfo, EventParameters parameters) = 0;
    virtual bool TrackCustomEvent(std::string eventName, EventParameters parameters) = 0;
    virtual bool TrackLogin() = 0;
    virtual bool HasEventDefinition(const std::optional<std::string>& eventName) = 0;
    virtual bool OnTutorialCompleted(std::string tutorialIdentifier) = 0;
    virtual bool OnTutorialCompleted(std::string tutorialIdentifier, EventParameters parameters) = 0;
    virtual void UpdateConversionValue(int fineValue, SkadCoarseConversionValue coarseValue, bool lockWindow,
                                       ConversionValueHandler completion) = 0;
    virtual void SkAdRegisterForAttribution() = 0;

    Event<const UATrackEventInfo&> UATrackEventStarted;
    Event<const UATrackEventInfo&> UATrackEventEnded;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Metrics::UserAcquisition
