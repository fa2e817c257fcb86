/*
 * Holds the experiment names as string constants, used both for the list of experiments and for
 * choosing a class by name.
 */
#pragma once

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The experiments the game asks for after every web login, in this order.
struct ExperimentName
{
    // These values are compared with the name in an assignment, letter for letter. Changing one
    // here without the same change at the source sends that experiment to the factory's generic
    // fallback.
    static constexpr const char* RegionalAgeGate = "regional_age_gate";
    static constexpr const char* SpecialTheme = "special_theme_experiment_qdr";
    static constexpr const char* Ccpa = "ccpa_all_games";
    static constexpr const char* WatchAdPopup = "watch_ad_popup_experiment_qdr";
    static constexpr const char* MainLogo = "main_menu_logo_replacement_experiment_qdr";
    static constexpr const char* Vedozo = "vedozo_experiment";
    static constexpr const char* PrivacyPolicyUpdate = "privacy_policy_update_qdr";
    static constexpr const char* MellicCollectEmailsDisabledCountries = "qdr_mellic_collect_emails_disabled_countries";
    static constexpr const char* MarketingConsentToggleInitialConfig = "qdr_marketing_consent_toggle_initial_config";
    static constexpr const char* RemoteLoggerConfig = "quadrel_remote_logger_config";
    static constexpr const char* VppaDialog = "vppa_dialog_trigger";
    static constexpr const char* ContinuousPlay = "continuous_play_qdr";

    // Returns the twelve constants above in the order of their declaration.
    static const std::vector<std::string>& AllExperiments();
};

} // namespace Quadrel::Core
