#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

class IReportService;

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
