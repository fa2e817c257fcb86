#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Tools/AdsDebug/InfoPanel.h"

namespace Corvane::Ads::DebugMenu {

/// The privacy flags that the ads SDK reports, the consent dialog, the passive-mode switch and the consent signals.
class ZuvaUIPrivacyDataManager final : public InfoPanel
{
public:
    static constexpr const char* ConsentManagementPassiveModeEnabledKey = "ZUVA.ConsentManagementPassiveModeEnabled";

    explicit ZuvaUIPrivacyDataManager(QQuickItem* looks) : InfoPanel(looks) {}

    void OnShowConsentSettingsDialog();
    void OnSignalReadyToCollectConsent();
    void OnConsentManagementPassiveModeToggled(bool on);
    void OnSignalReadyToApplyConsent();
    void OnSignalNotSubjectToGdpr();
    static bool IsCmpPassiveModeEnabled();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static bool PassiveModeInContext();
};

} // namespace Corvane::Ads::DebugMenu
