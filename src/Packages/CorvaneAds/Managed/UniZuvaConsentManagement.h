#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementApplier.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <memory>
#include <optional>
#include <string>

// The consent pair of the managed engine: consent goes to the engine's mediator and into its ad requests, and the
// consent events to its report service.

namespace Corvane::Ads::Managed {

class IReportService;

/// The consent settings that the engine's ad requests carry as targeting.
struct ConsentManagementAdEngineParameters
{
    /// Stored lower-cased.
    void SetVendor(const std::optional<std::string>& vendor);
    const std::optional<std::string>& Vendor() const { return _vendor; }

    bool ShouldCollectConsent = false;
    bool CmpEnabled = false;
    bool CmpShouldReprompt = false;

    /// "custom.cmpVendor" (left out for a missing or blank vendor), "custom.cmpEnable", "custom.cmpShouldReprompt"
    /// and "custom.shouldCollectConsent", made anew at each call.
    Core::VariantMap ParameterKeyValuePairs() const;

private:
    std::optional<std::string> _vendor;
};

class UniZuvaConsentManagementApplier final : public IConsentManagementApplier
{
public:
    /// The consent settings for the engine's ad requests while this applier is the consent manager's; none otherwise.
    static std::optional<Core::VariantMap> CmpAdEngineParameters();
    /// Makes the consent manager build this pair when it is switched to the managed engine.
    static void RegisterWithConsentManager();

    void ResetConsent() override {}
    /// To the managed runner's mediator; nothing without one.
    void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override;
    void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                              bool cmpShouldReprompt) override;

    ConsentManagementAdEngineParameters Parameters;
};

/// Reports consent through the engine's report service, once the runner has given it one; until then reports are
/// dropped.
class UniZuvaConsentManagementReporter final : public ConsentManagementReporter
{
public:
    const std::shared_ptr<IReportService>& ReportService() const { return _reportService; }
    void SetReportService(std::shared_ptr<IReportService> reportService) { _reportService = std::move(reportService); }

    void ReportConsentStatus(const std::string& controllerId, UserInteraction interaction) override;
    /// The initialisation time in whole milliseconds.
    void ReportUsercentricsInitialized(Runtime::TimeSpan initTime, bool shouldCollectConsent) override;

private:
    std::shared_ptr<IReportService> _reportService;
};

} // namespace Corvane::Ads::Managed
