#pragma once

#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Engine/IAdFactory.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

/// The mediation layer that starts the ad networks of a mediator.
class IMediator
{
public:
    using InitializationFinished =
        std::function<void(ZuvaConstants::SDK sdk, const std::string& log, bool initialized)>;

    virtual ~IMediator() = default;
    /// The mediator settings are those of the mediator experiment or of the ads context, none without either.
    virtual void Initialize(const std::optional<Core::VariantMap>& mediatorContext,
                            const std::vector<std::string>& networksToDisable, InitializationFinished finished,
                            const std::shared_ptr<IReportService>& reportService, const std::string& playerId,
                            const std::optional<CorvanePrivacyPolicy>& privacyPolicy) = 0;
    virtual void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
    virtual std::optional<ZuvaInitializedResult> GetAdsNetworkInfo() const = 0;
    virtual std::string ToString() const = 0;
};

} // namespace Corvane::Ads::Managed
