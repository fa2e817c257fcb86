#pragma once

#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// The credits not yet processed, by reward claim, kept in the player preferences so that they outlive the process.
class PendingCreditStorage
{
public:
    static constexpr const char* PreferenceKey = "redezur_adengine_pendingcredits";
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

} // namespace Corvane::Ads::Managed
