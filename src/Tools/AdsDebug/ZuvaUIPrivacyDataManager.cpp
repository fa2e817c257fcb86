/*
 * Shows the privacy flags held by ZuvaManager and turns button presses into consent calls on it.
 * Awake binds the buttons and the toggle, and OnEnable refreshes the flags and the toggle. Passive
 * mode has two sources here: the toggle reads and writes a stored preference, while the apply and
 * not-subject signals are gated by the manager's current context.
 */
#include "Tools/AdsDebug/ZuvaUIPrivacyDataManager.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"
#include "Tools/AdsDebug/UIToastManager.h"

#include <QtGlobal>

#include <cstdio>
#include <optional>

namespace Corvane::Ads::DebugMenu {

void ZuvaUIPrivacyDataManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
    _looks.OnPressed("consentDialogButton", Runtime::Weak(this, [this] { OnShowConsentSettingsDialog(); }));
    _looks.OnPressed("collectConsentButton", Runtime::Weak(this, [this] { OnSignalReadyToCollectConsent(); }));
    _looks.OnPressed("applyConsentButton", Runtime::Weak(this, [this] { OnSignalReadyToApplyConsent(); }));
    _looks.OnPressed("notSubjectButton", Runtime::Weak(this, [this] { OnSignalNotSubjectToGdpr(); }));
    // The callback receives no argument, so the handler reads the new state back from the toggle.
    _looks.OnToggled("passiveModeToggle", Runtime::Weak(this, [this] {
                         OnConsentManagementPassiveModeToggled(_looks.IsChecked("passiveModeToggle"));
                     }));
}

void ZuvaUIPrivacyDataManager::OnEnable()
{
    InfoPanel::OnEnable();
    // The policy is read once per enable, so the texts are a snapshot of that moment.
    const auto manager = ZuvaManager::Instance();
    const auto policy = manager ? manager->GetPrivacyPolicy() : std::nullopt;
    // Without a runner the SDK has reported nothing.
    _looks.SetText("isCCPAConsent", policy ? TrueOrFalse(policy->IsPlayerCCPAConsent()) : "N/A");
    _looks.SetText("isSubjectToGDPR", policy ? TrueOrFalse(policy->IsSubjectToGDPR()) : "N/A");
    _looks.SetText("isGDPRConsent", policy ? TrueOrFalse(policy->IsPlayerGDPRConsent()) : "N/A");
    _looks.SetChecked("passiveModeToggle", IsCmpPassiveModeEnabled());
}

// Reads the running manager's context, not the preference that the toggle saves. A missing manager
// or a missing context counts as passive mode off.
bool ZuvaUIPrivacyDataManager::PassiveModeInContext()
{
    const auto manager = ZuvaManager::Instance();
    return manager && manager->Context() && manager->Context()->EnableCmpPassiveMode();
}

void ZuvaUIPrivacyDataManager::OnShowConsentSettingsDialog()
{
    const auto manager = ZuvaManager::Instance();
    if (!manager || !ConsentManager::Instance())
        return;
    // The callback captures nothing, so it does not depend on this panel when the dialog answers.
    // An absent or blank error produces no toast.
    manager->ShowConsentSettingsDialog(true, [](const OptionalText& error) {
        if (error && !Runtime::IsBlank(*error))
            Toast("Failed to show consent dialog: " + *error);
    });
}

void ZuvaUIPrivacyDataManager::OnSignalReadyToCollectConsent()
{
    const auto manager = ZuvaManager::Instance();
    if (manager && ConsentManager::Instance())
        manager->ReadyToCollectConsent();
    Toast("Signalled the CMP to collect consent");
}

void ZuvaUIPrivacyDataManager::OnSignalReadyToApplyConsent()
{
    // Unlike the collect signal, this one is refused outside passive mode, and the player is told
    // why.
    if (!PassiveModeInContext()) {
        Toast("Consent can only be applied imperatively when CMP Passive Mode is enabled");
        return;
    }
    if (ConsentManager::Instance())
        ZuvaManager::Instance()->ReadyToApplyConsent();
    Toast("Signalled the CMP to apply consent");
}

void ZuvaUIPrivacyDataManager::OnSignalNotSubjectToGdpr()
{
    if (!PassiveModeInContext()) {
        Toast("Signalling the CMP that the player is not subject to GDPR can only be done when CMP Passive Mode is "
              "enabled");
        return;
    }
    // The manager is used without a test because PassiveModeInContext() returned true above, which
    // it does only when a manager exists.
    if (ConsentManager::Instance())
        ZuvaManager::Instance()->SignalNotSubjectToGdpr();
    Toast("Signalled the CMP that the player is not subject to GDPR");
}

void ZuvaUIPrivacyDataManager::OnConsentManagementPassiveModeToggled(bool on)
{
    // Without a preference store the choice is dropped, and IsCmpPassiveModeEnabled() then answers
    // false.
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetInt(ConsentManagementPassiveModeEnabledKey, on ? 1 : 0);
        Save(*prefs);
    }
}

bool ZuvaUIPrivacyDataManager::IsCmpPassiveModeEnabled()
{
    // Only a stored 1 means on. A missing store, a missing key or another number such as 2 reads
    // as off.
    const Platform::PlayerPreferences* prefs = Preferences();
    return prefs && prefs->HasKey(ConsentManagementPassiveModeEnabledKey) &&
           prefs->GetInt(ConsentManagementPassiveModeEnabledKey) == 1;
}

} // namespace Corvane::Ads::DebugMenu
