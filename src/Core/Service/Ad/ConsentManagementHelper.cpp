/*
 * Holds the current and the previous consent status and answers consent questions by key from
 * them. When the SDK has no consent platform enabled, the Tapjoy answer comes from the SDK's own
 * flags instead. The settings dialog is passed on to the SDK once it is ready. Without an SDK or a
 * status, the answers fall back to NotSubjectToGdpr.
 */
#include "Core/Service/Ad/ConsentManagementHelper.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Ad/IGameLogger.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

namespace {

// A missing key differs from a false one: with {"tapjoy": false}, "tapjoy" gives Deny and
// "firebase" gives NotSubjectToGdpr.
GdprStatus ConsentOf(const IAdsSdk::Consents& consents, std::string_view key)
{
    const auto found = consents.find(std::string(key));
    if (found == consents.end())
        return GdprStatus::NotSubjectToGdpr;
    return found->second ? GdprStatus::Consent : GdprStatus::Deny;
}

} // namespace

ConsentManagementHelper& ConsentManagementHelper::Instance()
{
    // One per run of the app, so that each test starts without a status.
    return Runtime::RunScoped<ConsentManagementHelper>();
}

void ConsentManagementHelper::SetLogger(std::shared_ptr<IGameLogger> logger)
{
    // Runs before the assignment, so the message goes to the logger being replaced; on the first
    // call there is none and nothing is written.
    Log(&IGameLogger::Warning,
        "ConsentManagementHelper.SetLogger: Trying to set Logger, but logger was already set before.");
    _logger = std::move(logger);
}

void ConsentManagementHelper::SetConsentManagementStatus(std::optional<IAdsSdk::Consents> status)
{
    // Must precede the next line, which overwrites the current status. Just one earlier status is
    // kept: after A, B, C, the old one is B.
    _consentManagementStatusOld = std::move(_consentManagementStatus);
    _consentManagementStatus = std::move(status);
}

bool ConsentManagementHelper::CanShowConsentSettingsDialog() const
{
    return _sdk && _sdk->Exists() && _sdk->IsInitialized() && _sdk->CmpEnabled();
}

void ConsentManagementHelper::ShowConsentSettingsDialog(
    bool showCloseButton, std::function<void(const std::optional<std::string>&)> onDismissed)
{
    const bool allowed = CanShowConsentSettingsDialog();
    // A refused call returns without running onDismissed, so a caller must not wait for it.
    if (!allowed) {
        Log(&IGameLogger::Error,
            Format("ConsentManagementHelper.ShowConsentSettingsDialog: CanShowConsentSettingsDialog={0}.", allowed));
        return;
    }
    _sdk->ShowConsentSettingsDialog(
        showCloseButton, [this, onDismissed = std::move(onDismissed)](const std::optional<std::string>& error) {
            if (error && !error->empty())
                Log(&IGameLogger::Warning, "Warning: " + *error);
            if (onDismissed)
                onDismissed(error);
        });
}

GdprStatus ConsentManagementHelper::GetTapjoyConsent() const
{
    GdprStatus status = GdprStatus::NotSubjectToGdpr;
    if (_sdk && _sdk->CmpEnabled()) {
        status = GetConsent(CONSENT_KEY_TAPJOY);
    } else if (const auto flags = _sdk ? _sdk->TapjoyConsent() : std::nullopt) {
        // An unset flag counts as false: subject with no recorded consent gives Deny, and an unset
        // subject flag leaves NotSubjectToGdpr.
        if (flags->IsSubjectToGDPR.value_or(false))
            status = flags->IsPlayerGDPRConsent.value_or(false) ? GdprStatus::Consent : GdprStatus::Deny;
    }
    Log(&IGameLogger::Info, Format("GetTapjoyConsent: gdprStatus={0}", EnumName(status)));
    return status;
}

GdprStatus ConsentManagementHelper::GetConsent(std::string_view key) const
{
    // A present status decides alone, even if it lacks the key; the old one is read just when the
    // current is absent.
    if (_consentManagementStatus)
        return ConsentOf(*_consentManagementStatus, key);
    if (_consentManagementStatusOld) {
        Log(&IGameLogger::Info, "consentManagementStatusOld is not null");
        // A key the earlier status denied stays denied.
        return ConsentOf(*_consentManagementStatusOld, key);
    }
    return GdprStatus::NotSubjectToGdpr;
}

} // namespace Quadrel::Core
