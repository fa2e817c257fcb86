#pragma once

#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads::Managed {

class IReportService;

/// The mediation layer that initialises the ad networks for the managed engine.
class IMediator
{
public:
    using InitializationFinished =
        std::function<void(ZuvaConstants::SDK sdk, const std::string& log, bool initialized)>;

    virtual ~IMediator() = default;

    virtual void Initialize(const std::optional<Core::VariantMap>& mediatorContext,
                            const std::optional<std::vector<std::string>>& networksToDisable,
                            InitializationFinished onInitializationFinished,
                            std::shared_ptr<IReportService> reportService, const std::optional<std::string>& playerId,
                            const CorvanePrivacyPolicy& privacyPolicy) = 0;
    /// The per-network consent, by vendor name.
    virtual void SetGdprConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
    virtual std::optional<ZuvaInitializedResult> GetAdsNetworkInfo() = 0;
    /// The mediator's name.
    virtual std::string ToString() const = 0;
};

class IMediatorFactory
{
public:
    virtual ~IMediatorFactory() = default;
    virtual std::shared_ptr<IMediator> create(ZuvaConstants::MediatorType mediatorType) = 0;
};

/// No mediation layer is part of this system: every type is refused with an error line.
class MediatorFactory final : public IMediatorFactory
{
public:
    std::shared_ptr<IMediator> create(ZuvaConstants::MediatorType mediatorType) override;
};

} // namespace Corvane::Ads::Managed
