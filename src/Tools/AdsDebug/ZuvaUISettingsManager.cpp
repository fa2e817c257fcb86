/*
 * Fills the debug menu's settings panel from the player preferences and takes the user's changes
 * back. Awake sets the lists and switches first and attaches the handlers last; from then on a
 * change runs its handler, which stores the value and, for some settings, also updates a static
 * flag in Commons or calls ZuvaManager. SetSettingsFromPrefs takes the same keys straight to the
 * manager and needs no panel, since it is static and reads no control. Preferences and manager may
 * both be absent, so they are tested before use.
 */
#include "Tools/AdsDebug/ZuvaUISettingsManager.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/SlotPanel.h"
#include "Tools/AdsDebug/UIToastManager.h"
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"

#include <QtGlobal>

#include <cstdio>

namespace Corvane::Ads::DebugMenu {

namespace {

/// A stored switch: 1 on, 0 off, the default when absent.
bool StoredSwitch(const char* key, bool fallback)
{
    // The condition groups as (prefs && HasKey), so both missing preferences and a missing key
    // give the fallback. Any stored number other than 0 counts as on.
    const Platform::PlayerPreferences* prefs = Preferences();
    return prefs && prefs->HasKey(key) ? prefs->GetInt(key) != 0 : fallback;
}

// The names serve both as the list's entries and as the text stored under the environment key, so
// renaming an enum value makes an already stored name unmatched.
std::vector<std::string> EnvironmentNames()
{
    std::vector<std::string> names;
    for (const auto value : Runtime::EnumValues<ZuvaConstants::QELEnvironment>())
        names.push_back(Runtime::EnumName(value));
    return names;
}

// Leaves out unknown so that it can't be picked. The position in this list is what _mediatorType
// holds.
std::vector<std::string> MediatorNames()
{
    std::vector<std::string> names;
    for (const auto value : Runtime::EnumValues<ZuvaConstants::MediatorType>())
        if (value != ZuvaConstants::MediatorType::unknown)
            names.push_back(Runtime::EnumName(value));
    return names;
}

// Gives the first match, or -1 when no option has the name; an empty list also gives -1.
int IndexOf(const std::vector<std::string>& options, const std::string& name, bool ignoreCase)
{
    for (std::size_t index = 0; index < options.size(); ++index)
        if (ignoreCase ? Runtime::EqualsIgnoreCase(options[index], name) : options[index] == name)
            return static_cast<int>(index);
    return -1;
}

} // namespace

Runtime::Event<ZuvaUISettingsManager&>& ZuvaUISettingsManager::OnLimitedLoginToggled()
{
    // Built on the first call and shared by all panels, so a listener can subscribe before any
    // panel exists.
    static Runtime::Event<ZuvaUISettingsManager&> event;
    return event;
}

void ZuvaUISettingsManager::Awake()
{
    const std::vector<std::string> environments = EnvironmentNames();
    const std::vector<std::string> mediators = MediatorNames();
    _looks.SetOptions("qelEnvironmentDropdown", environments);
    _looks.SetOptions("mediatorDropdown", mediators);
    const Platform::PlayerPreferences* prefs = Preferences();
    // With nothing stored, the environment falls back to "production" and the mediator to "gam".
    const std::string environment = prefs ? prefs->GetString(EnvironmentDropDownValueKey, "production") : "production";
    const std::string mediator = prefs ? prefs->GetString(MediatorKey, "gam") : "gam";
    // The environment must match in exact case, while the mediator below is compared without
    // regard to case, so a stored "GAM" selects the same entry as "gam".
    _looks.SetChoiceIndex("qelEnvironmentDropdown", IndexOf(environments, environment, false));
    // Remembered so that OnMediatorSelected can tell a real change from the same entry picked
    // again. It is -1 when the stored name fits no entry, and then any valid choice counts as a
    // change.
    _mediatorType = IndexOf(mediators, mediator, true);
    _looks.SetChoiceIndex("mediatorDropdown", _mediatorType);
    // The banner position's number is used directly as the list index, and
    // OnSettingsBannerLocationSelected casts it back. The order of that list therefore has to
    // follow the numbering of BannerPosition.
    _looks.SetChoiceIndex("bannerLocationDropdown", static_cast<int>(ZuvaUIBannerManager::Position));

    // Shows the stored value and also returns it, so that the control and the flag assigned from
    // the result can't start out different. The first four calls drop the result because those
    // settings have no flag here.
    const auto load = [&](const char* toggle, const char* key, bool fallback) {
        const bool on = StoredSwitch(key, fallback);
        _looks.SetChecked(toggle, on);
        return on;
    };
    load("developmentModeToggle", DevelopmentModeEnabledKey, true);
    load("continueLoadingI12Toggle", ContinueLoadingI12Key, true);
    load("automatedInAppPurchaseTrackingEnabledToggle", AutomatedInAppPurchaseTrackingEnabledKey, false);
    load("networksTestModeEnabledToggle", NetworksTestModeEnabledKey, true);
    Commons::ShowAutomationDialog = load("automationDialogEnabledToggle", AutomationDialogEnabledKey, true);
    Commons::UseSafeAreaForBanners = load("useSafeAreaOnlyForBannersToggle", UseSafeAreaOnlyForBannersKey, true);
    Commons::ZuvaSDKEnabled = load("zuvaSDKEnabledToggle", ZuvaSDKEnabledKey, true);
    Commons::LimitedLoginEnabled = load("limitedLoginEnabledToggle", LimitedLoginEnabledKey, true);
    IsInitializationFlowExperimentationEnabled =
        load("initializationFlowExperimentationEnabledToggle", IsInitializationFlowExperimentationEnabledKey, false);
    IsInitializationFlowForceAnonymousAuthProvider = load("initializationFlowForceAnonymousAuthProviderToggle",
                                                          IsInitializationFlowForceAnonymousAuthProviderKey, false);
    // Called after both loads because the setter takes the two flags as a pair.
    ZuvaManager::SetInitializationFlowExperimentation(IsInitializationFlowExperimentationEnabled,
                                                      IsInitializationFlowForceAnonymousAuthProvider);
    // The destroy-on-exit switch is stored but not read back: every run starts with it set.
    _looks.SetChecked("destroyOnExitToggle", Commons::DestroyOnExitEnabled);
    const auto manager = ZuvaManager::Instance();
    // A stored 1 turns the callbacks on, but a stored 0 makes no call and leaves the manager as it
    // is. The switch then shows what the manager reports, and is off when there is no manager.
    if (manager && StoredSwitch(ExtendedCallbacksEnabledKey, false))
        manager->SetExtendedCallbacksEnabled(true);
    _looks.SetChecked("extendedCallbacksEnabledToggle", manager && manager->IsExtendedCallbacksEnabled());

    // The handlers are attached after the controls have their values, so the assignments above
    // have no handler to reach. The index is read when the choice is made rather than captured
    // here. The control's name is captured as a bare pointer, which is fine for the string
    // literals passed below but would dangle for a temporary string.
    const auto onChosen = [this](const char* choice, void (ZuvaUISettingsManager::*handler)(int)) {
        _looks.OnChosen(choice,
                        Runtime::Weak(this, [this, choice, handler] { (this->*handler)(_looks.ChoiceIndex(choice)); }));
    };
    onChosen("qelEnvironmentDropdown", &ZuvaUISettingsManager::OnSettingsEnvironmentSelected);
    onChosen("mediatorDropdown", &ZuvaUISettingsManager::OnMediatorSelected);
    onChosen("bannerLocationDropdown", &ZuvaUISettingsManager::OnSettingsBannerLocationSelected);
    // Works like onChosen, but reads the checked state and passes a bool.
    const auto onToggled = [this](const char* toggle, void (ZuvaUISettingsManager::*handler)(bool)) {
        _looks.OnToggled(toggle,
                         Runtime::Weak(this, [this, toggle, handler] { (this->*handler)(_looks.IsChecked(toggle)); }));
    };
    onToggled("developmentModeToggle", &ZuvaUISettingsManager::OnDevelopmentModeToggle);
    onToggled("continueLoadingI12Toggle", &ZuvaUISettingsManager::OnContinueLoadingI12Toggle);
    onToggled("automatedInAppPurchaseTrackingEnabledToggle",
              &ZuvaUISettingsManager::OnAutomatedInAppPurchaseTrackingEnabledToggle);
    onToggled("networksTestModeEnabledToggle", &ZuvaUISettingsManager::OnNetworksTestModeEnabledToggle);
    onToggled("automationDialogEnabledToggle", &ZuvaUISettingsManager::OnAutomationDialogEnabledToggle);
    onToggled("useSafeAreaOnlyForBannersToggle", &ZuvaUISettingsManager::OnSettingsUseSafeAreaOnlyForBannerToggle);
    onToggled("zuvaSDKEnabledToggle", &ZuvaUISettingsManager::OnSettingsZuvaSDKEnabledToggle);
    onToggled("initializationFlowExperimentationEnabledToggle",
              &ZuvaUISettingsManager::OnSettingsImplementationExperimentationEnabledToggle);
    onToggled("initializationFlowForceAnonymousAuthProviderToggle",
              &ZuvaUISettingsManager::OnSettingsImplementationForceAnonymousAuthProviderToggle);
    onToggled("destroyOnExitToggle", &ZuvaUISettingsManager::OnSettingsDestroyOnExitToggle);
    onToggled("limitedLoginEnabledToggle", &ZuvaUISettingsManager::OnSettingsLimitedLoginEnabledToggle);
    onToggled("extendedCallbacksEnabledToggle", &ZuvaUISettingsManager::OnSettingsExtendedCallbacksEnabledToggle);
}

// Writes the 1 or 0 that StoredSwitch reads back and saves at once. Without preferences it does
// nothing, and a flag the caller has set then lasts for this run.
void ZuvaUISettingsManager::Store(const char* key, bool on)
{
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetInt(key, on ? 1 : 0);
        Save(*prefs);
    }
}

void ZuvaUISettingsManager::OnSettingsBannerLocationSelected(int choice)
{
    // Held in the static member for this run; the choice is not written to the preferences here.
    ZuvaUIBannerManager::Position = static_cast<BannerPosition>(choice);
}

void ZuvaUISettingsManager::OnSettingsEnvironmentSelected(int choice)
{
    // The text is taken from the control itself, so what is stored is the entry the user saw. The
    // range check comes before the indexing because a list with no selection can report -1.
    const std::vector<std::string> options = _looks.Options("qelEnvironmentDropdown");
    if (choice < 0 || choice >= static_cast<int>(options.size()))
        return;
    const std::string text = options[static_cast<std::size_t>(choice)];
    if (Platform::PlayerPreferences* prefs = Preferences())
        prefs->SetString(EnvironmentDropDownValueKey, text);
    // The name is parsed back to the enum instead of casting the index, so the order of the list
    // doesn't matter. A name that doesn't parse leaves the manager's environment alone.
    if (const auto manager = ZuvaManager::Instance())
        if (const auto environment = EnvironmentFromString(text))
            manager->SetEnvironment(*environment);
    Toast("Environment changed to " + text);
}

void ZuvaUISettingsManager::OnMediatorSelected(int choice)
{
    // Picking the current mediator again writes nothing and shows no toast.
    if (choice == _mediatorType)
        return;
    // The list index is read as the enum's number here, which relies on the listed names keeping
    // the enum's numbering from 0.
    const auto mediator = static_cast<ZuvaConstants::MediatorType>(choice);
    if (!Runtime::IsDefined(mediator) || mediator == ZuvaConstants::MediatorType::unknown)
        return;
    const std::string name = Runtime::EnumName(mediator);
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetString(MediatorKey, name);
        Save(*prefs);
    }
    // Updated after the checks, so a refused choice leaves the remembered index as it was.
    _mediatorType = choice;
    if (const auto manager = ZuvaManager::Instance())
        manager->SetDefaultMediator(static_cast<ZuvaConstants::Mediator>(choice));
    Toast("Mediator changed to " + name + ". Restart the app to use the new mediator.");
}

// Sets the shared flag as well as the preference, so code that reads Commons sees the change
// without waiting for the next Awake.
void ZuvaUISettingsManager::OnAutomationDialogEnabledToggle(bool on)
{
    Commons::ShowAutomationDialog = on;
    Store(AutomationDialogEnabledKey, on);
}

void ZuvaUISettingsManager::OnSettingsUseSafeAreaOnlyForBannerToggle(bool on)
{
    Commons::UseSafeAreaForBanners = on;
    Store(UseSafeAreaOnlyForBannersKey, on);
}

void ZuvaUISettingsManager::OnSettingsZuvaSDKEnabledToggle(bool on)
{
    Commons::ZuvaSDKEnabled = on;
    Store(ZuvaSDKEnabledKey, on);
}

void ZuvaUISettingsManager::OnSettingsImplementationExperimentationEnabledToggle(bool on)
{
    IsInitializationFlowExperimentationEnabled = on;
    // The setter takes both flags, so the one that didn't change is sent again with its current
    // value. The handler below does the same the other way round.
    ZuvaManager::SetInitializationFlowExperimentation(on, IsInitializationFlowForceAnonymousAuthProvider);
    Store(IsInitializationFlowExperimentationEnabledKey, on);
}

void ZuvaUISettingsManager::OnSettingsImplementationForceAnonymousAuthProviderToggle(bool on)
{
    IsInitializationFlowForceAnonymousAuthProvider = on;
    ZuvaManager::SetInitializationFlowExperimentation(IsInitializationFlowExperimentationEnabled, on);
    Store(IsInitializationFlowForceAnonymousAuthProviderKey, on);
}

void ZuvaUISettingsManager::OnSettingsDestroyOnExitToggle(bool on)
{
    Commons::DestroyOnExitEnabled = on;
    Store(DestroyOnExitKey, on);
}

void ZuvaUISettingsManager::OnSettingsLimitedLoginEnabledToggle(bool on)
{
    // The flag and the preference are updated before the event is raised, so a listener that reads
    // either one finds the new value.
    Commons::LimitedLoginEnabled = on;
    Store(LimitedLoginEnabledKey, on);
    if (OnLimitedLoginToggled().HasListeners())
        OnLimitedLoginToggled().Raise(*this);
}

void ZuvaUISettingsManager::OnSettingsExtendedCallbacksEnabledToggle(bool on)
{
    const auto manager = ZuvaManager::Instance();
    if (manager)
        manager->SetExtendedCallbacksEnabled(on);
    // Stores what the manager reports after the call, not the requested value. With no manager,
    // switching on therefore stores 0.
    Store(ExtendedCallbacksEnabledKey, manager && manager->IsExtendedCallbacksEnabled());
}

// Passes on the keys that are present and leaves the manager's own value for the rest; the
// defaults Awake shows for absent keys are not applied here.
void ZuvaUISettingsManager::SetSettingsFromPrefs()
{
    const auto manager = ZuvaManager::Instance();
    const Platform::PlayerPreferences* prefs = Preferences();
    if (!manager || !prefs)
        return;
    if (prefs->HasKey(EnvironmentDropDownValueKey))
        if (const auto environment = EnvironmentFromString(prefs->GetString(EnvironmentDropDownValueKey)))
            manager->SetEnvironment(*environment);
    // A stored name that doesn't parse, or that parses to unknown, leaves the default mediator
    // unchanged.
    if (prefs->HasKey(MediatorKey))
        if (const auto mediator = MediatorFromString(prefs->GetString(MediatorKey));
            mediator && *mediator != ZuvaConstants::MediatorType::unknown)
            manager->SetDefaultMediator(static_cast<ZuvaConstants::Mediator>(*mediator));
    // The manager's setters also set its client options of the same name.
    if (prefs->HasKey(ContinueLoadingI12Key))
        manager->SetContinueLoadingI12Enabled(prefs->GetInt(ContinueLoadingI12Key) != 0);
    if (prefs->HasKey(AutomatedInAppPurchaseTrackingEnabledKey))
        manager->SetAutomatedInAppPurchaseTrackingEnabled(prefs->GetInt(AutomatedInAppPurchaseTrackingEnabledKey) != 0);
    if (prefs->HasKey(NetworksTestModeEnabledKey))
        manager->SetNetworksTestModeEnabled(prefs->GetInt(NetworksTestModeEnabledKey) != 0);
}

bool ZuvaUISettingsManager::isZuvaSDKEnabled()
{
    // Reads the preference rather than the Commons flag, so the answer is right even before a
    // panel's Awake has loaded that flag. It is true when nothing is stored.
    return StoredSwitch(ZuvaSDKEnabledKey, true);
}

std::optional<ZuvaConstants::QELEnvironment> ZuvaUISettingsManager::EnvironmentFromString(const std::string& name)
{
    return Runtime::ParseEnum<ZuvaConstants::QELEnvironment>(name);
}

std::optional<ZuvaConstants::MediatorType> ZuvaUISettingsManager::MediatorFromString(const std::string& name)
{
    // Lower-cases the name first, so "GAM" is looked up as "gam". The environment's name above is
    // looked up as given.
    return Runtime::ParseEnum<ZuvaConstants::MediatorType>(Runtime::ToLower(name));
}

} // namespace Corvane::Ads::DebugMenu
