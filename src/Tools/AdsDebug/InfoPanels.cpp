/*
 * Runs the debug menu's settings, privacy, impression data and ad network panels and its version
 * label, together with the showing and hiding they share. The settings panel fills its controls
 * from the player preferences in Awake, then binds handlers that pass a change on to the ads
 * manager or to static flags and store it. SetSettingsFromPrefs replays stored choices onto the
 * manager. The privacy, impression and network panels read the manager again in each OnEnable, so
 * they show the state at the time they were opened. Manager and preferences are looked up at each
 * use and may be absent.
 */
#include "Tools/AdsDebug/InfoPanels.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Platform/Host/Services.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Notices.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/SlotPanel.h"

#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace Corvane::Ads::DebugMenu {

using Runtime::Format;

namespace {

constexpr Runtime::TimeSpan ToastShown = Runtime::TimeSpan::FromSeconds(3);

void Toast(const std::string& message)
{
    // Without a toast banner the message is dropped and the caller carries on.
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(message, ToastShown);
}

/// A stored switch: 1 on, 0 off, the default when absent.
bool StoredSwitch(const char* key, bool fallback)
{
    const Platform::PlayerPreferences* prefs = Preferences();
    // Any stored number other than 0 counts as on. A host without preferences gets the default
    // too, just like a missing key.
    return prefs && prefs->HasKey(key) ? prefs->GetInt(key) != 0 : fallback;
}

void Save(Platform::PlayerPreferences& prefs)
{
    try {
        prefs.Save();
    } catch (const std::exception& exception) {
        AdLogger::Warning(std::string("The debug settings could not be saved: ") + exception.what());
    }
}

// These names are both the rows of the dropdown and the text kept in the preferences. Renaming an
// enumerator therefore makes an older stored choice drop out of the list, and IndexOf then answers
// -1 for it.
std::vector<std::string> EnvironmentNames()
{
    std::vector<std::string> names;
    for (const auto value : Runtime::EnumValues<ZuvaConstants::QELEnvironment>())
        names.push_back(Runtime::EnumName(value));
    return names;
}

// The unknown mediator gets no row, so it cannot be picked from the list. OnMediatorSelected and
// SetSettingsFromPrefs refuse it as well.
std::vector<std::string> MediatorNames()
{
    std::vector<std::string> names;
    for (const auto value : Runtime::EnumValues<ZuvaConstants::MediatorType>())
        if (value != ZuvaConstants::MediatorType::unknown)
            names.push_back(Runtime::EnumName(value));
    return names;
}

// Gives the first match, or -1 when there is none. With the options "a" and "b", the name "B"
// gives 1 when ignoreCase is set and -1 when it is not.
int IndexOf(const std::vector<std::string>& options, const std::string& name, bool ignoreCase)
{
    for (std::size_t index = 0; index < options.size(); ++index)
        if (ignoreCase ? Runtime::EqualsIgnoreCase(options[index], name) : options[index] == name)
            return static_cast<int>(index);
    return -1;
}

std::string TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

Platform::PlayerPreferences* Preferences()
{
    return Platform::Find<Platform::PlayerPreferences>().get();
}

// A panel that is not attached to a node counts as hidden.
bool InfoPanel::IsShown() const
{
    return NodeOrNull() && GetNode().ActiveSelf();
}

void InfoPanel::SetShown(bool shown)
{
    if (NodeOrNull())
        GetNode().SetActive(shown);
}

void InfoPanel::OnEnable()
{
    // Looks without a root item are accepted: the panel is then enabled with nothing to make
    // visible.
    if (QQuickItem* root = _looks.Root())
        root->setVisible(true);
}

void InfoPanel::OnDisable()
{
    if (QQuickItem* root = _looks.Root())
        root->setVisible(false);
}

// The settings panel.

Runtime::Event<ZuvaUISettingsManager&>& ZuvaUISettingsManager::OnLimitedLoginToggled()
{
    // A function-local static is built on first use, so listeners can subscribe before any
    // settings panel exists, and every panel raises the same event.
    static Runtime::Event<ZuvaUISettingsManager&> event;
    return event;
}

// Fills the controls first and binds the handlers last, so that loading the stored values does not
// run the handlers that would store them again. The options go in before a row is chosen, because
// the index refers to a row of that list.
void ZuvaUISettingsManager::Awake()
{
    const std::vector<std::string> environments = EnvironmentNames();
    const std::vector<std::string> mediators = MediatorNames();
    _looks.SetOptions("qelEnvironmentDropdown", environments);
    _looks.SetOptions("mediatorDropdown", mediators);
    const Platform::PlayerPreferences* prefs = Preferences();
    // The two fallback names serve both a missing key and a host without preferences. The
    // environment must match its option exactly, while the mediator is compared without regard to
    // case, in line with MediatorFromString, which lowers the text before it parses it.
    const std::string environment = prefs ? prefs->GetString(EnvironmentDropDownValueKey, "production") : "production";
    const std::string mediator = prefs ? prefs->GetString(MediatorKey, "gam") : "gam";
    _looks.SetChoiceIndex("qelEnvironmentDropdown", IndexOf(environments, environment, false));
    // The row is remembered so that OnMediatorSelected can ignore a repeated choice. A stored name
    // that is not in the list gives -1, which equals no row, so the next pick counts as a change.
    _mediatorType = IndexOf(mediators, mediator, true);
    _looks.SetChoiceIndex("mediatorDropdown", _mediatorType);
    _looks.SetChoiceIndex("bannerLocationDropdown", static_cast<int>(ZuvaUIBannerManager::Position));

    // Sets the toggle and returns the same value, so that a control and the flag assigned from it
    // start out equal.
    const auto load = [&](const char* toggle, const char* key, bool fallback) {
        const bool on = StoredSwitch(key, fallback);
        _looks.SetChecked(toggle, on);
        return on;
    };
    // These four calls only show the stored state and drop the result. The values for continued
    // loading, purchase tracking and network test mode reach the manager through
    // SetSettingsFromPrefs.
    load("developmentModeToggle", DevelopmentModeEnabledKey, true);
    load("continueLoadingI12Toggle", ContinueLoadingI12Key, true);
    load("automatedInAppPurchaseTrackingEnabledToggle", AutomatedInAppPurchaseTrackingEnabledKey, false);
    load("networksTestModeEnabledToggle", NetworksTestModeEnabledKey, true);
    // From here on the loaded value is also kept in a static flag. These four flags are on when
    // their key was never stored.
    Commons::ShowAutomationDialog = load("automationDialogEnabledToggle", AutomationDialogEnabledKey, true);
    Commons::UseSafeAreaForBanners = load("useSafeAreaOnlyForBannersToggle", UseSafeAreaOnlyForBannersKey, true);
    Commons::ZuvaSDKEnabled = load("zuvaSDKEnabledToggle", ZuvaSDKEnabledKey, true);
    Commons::LimitedLoginEnabled = load("limitedLoginEnabledToggle", LimitedLoginEnabledKey, true);
    IsInitializationFlowExperimentationEnabled =
        load("initializationFlowExperimentationEnabledToggle", IsInitializationFlowExperimentationEnabledKey, false);
    IsInitializationFlowForceAnonymousAuthProvider = load("initializationFlowForceAnonymousAuthProviderToggle",
                                                          IsInitializationFlowForceAnonymousAuthProviderKey, false);
    // Both experiment flags travel in one call, so it has to wait until both are loaded; made
    // earlier, it would pass on an old second value.
    ZuvaManager::SetInitializationFlowExperimentation(IsInitializationFlowExperimentationEnabled,
                                                      IsInitializationFlowForceAnonymousAuthProvider);
    // The destroy-on-exit switch is stored but not read back: every run starts with it set.
    _looks.SetChecked("destroyOnExitToggle", Commons::DestroyOnExitEnabled);
    const auto manager = ZuvaManager::Instance();
    // Loading can only switch the extended callbacks on: a stored 0 or a missing key leaves the
    // manager as it is. The toggle then shows the manager's own answer, and is off when there is
    // no manager.
    if (manager && StoredSwitch(ExtendedCallbacksEnabledKey, false))
        manager->SetExtendedCallbacksEnabled(true);
    _looks.SetChecked("extendedCallbacksEnabledToggle", manager && manager->IsExtendedCallbacksEnabled());

    // The callback keeps the control's name as a bare pointer, so callers have to pass a string
    // literal or other text that outlives the callback. The chosen row is read when the callback
    // fires, not when it is bound.
    const auto onChosen = [this](const char* choice, void (ZuvaUISettingsManager::*handler)(int)) {
        _looks.OnChosen(choice,
                        Runtime::Weak(this, [this, choice, handler] { (this->*handler)(_looks.ChoiceIndex(choice)); }));
    };
    onChosen("qelEnvironmentDropdown", &ZuvaUISettingsManager::OnSettingsEnvironmentSelected);
    onChosen("mediatorDropdown", &ZuvaUISettingsManager::OnMediatorSelected);
    onChosen("bannerLocationDropdown", &ZuvaUISettingsManager::OnSettingsBannerLocationSelected);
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

// Saves at once instead of waiting for the app to exit. Without preferences nothing is kept, and a
// change lasts only as long as the flag or manager setting that the handler has updated.
void ZuvaUISettingsManager::Store(const char* key, bool on)
{
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetInt(key, on ? 1 : 0);
        Save(*prefs);
    }
}

void ZuvaUISettingsManager::OnSettingsBannerLocationSelected(int choice)
{
    // The row number is used directly as the enum value, and Awake does the reverse, so the rows
    // of the dropdown have to stand in the order of the BannerPosition values, starting from 0.
    ZuvaUIBannerManager::Position = static_cast<BannerPosition>(choice);
}

void ZuvaUISettingsManager::OnSettingsEnvironmentSelected(int choice)
{
    const std::vector<std::string> options = _looks.Options("qelEnvironmentDropdown");
    // The index is checked against the current options before it is used: with three options, 0 to
    // 2 pass, while -1 and 3 are ignored.
    if (choice < 0 || choice >= static_cast<int>(options.size()))
        return;
    const std::string text = options[static_cast<std::size_t>(choice)];
    if (Platform::PlayerPreferences* prefs = Preferences())
        prefs->SetString(EnvironmentDropDownValueKey, text);
    // The manager is changed only when the text parses back to an environment. Storing the text
    // and showing the toast do not depend on that.
    if (const auto manager = ZuvaManager::Instance())
        if (const auto environment = EnvironmentFromString(text))
            manager->SetEnvironment(*environment);
    Toast("Environment changed to " + text);
}

void ZuvaUISettingsManager::OnMediatorSelected(int choice)
{
    // Picking the row that is already active stores nothing and shows no toast; otherwise a repeat
    // would ask for a needless restart.
    if (choice == _mediatorType)
        return;
    const auto mediator = static_cast<ZuvaConstants::MediatorType>(choice);
    // A number that is no enumerator, or the unknown mediator, is turned away before the
    // preferences or the manager are touched.
    if (!Runtime::IsDefined(mediator) || mediator == ZuvaConstants::MediatorType::unknown)
        return;
    const std::string name = Runtime::EnumName(mediator);
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetString(MediatorKey, name);
        Save(*prefs);
    }
    // Updated only for an accepted choice, so that a refused one is not taken for the current row
    // the next time.
    _mediatorType = choice;
    if (const auto manager = ZuvaManager::Instance())
        manager->SetDefaultMediator(static_cast<ZuvaConstants::Mediator>(choice));
    Toast("Mediator changed to " + name + ". Restart the app to use the new mediator.");
}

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
    // The setter takes both flags, so each of the two experiment handlers passes its new value
    // together with the last known value of the other.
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
    Commons::LimitedLoginEnabled = on;
    Store(LimitedLoginEnabledKey, on);
    // Raised last, after the flag and the preference have been updated, so a listener that reads
    // the flag sees the new value.
    if (OnLimitedLoginToggled().HasListeners())
        OnLimitedLoginToggled().Raise(*this);
}

void ZuvaUISettingsManager::OnSettingsExtendedCallbacksEnabledToggle(bool on)
{
    const auto manager = ZuvaManager::Instance();
    if (manager)
        manager->SetExtendedCallbacksEnabled(on);
    // Stores what the manager reports after the call, not what was asked for. Switching the toggle
    // on without a manager therefore stores 0.
    Store(ExtendedCallbacksEnabledKey, manager && manager->IsExtendedCallbacksEnabled());
}

// Copies the stored choices onto the manager, and does nothing unless both the manager and the
// preferences exist. A missing key is skipped, so the manager keeps its own setting, whereas Awake
// shows a default for the same missing key.
void ZuvaUISettingsManager::SetSettingsFromPrefs()
{
    const auto manager = ZuvaManager::Instance();
    const Platform::PlayerPreferences* prefs = Preferences();
    if (!manager || !prefs)
        return;
    if (prefs->HasKey(EnvironmentDropDownValueKey))
        if (const auto environment = EnvironmentFromString(prefs->GetString(EnvironmentDropDownValueKey)))
            manager->SetEnvironment(*environment);
    // A stored name that does not parse, or that parses to unknown, leaves the default mediator
    // alone. The cast from MediatorType to Mediator relies on both enums giving a mediator the
    // same number.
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
    // Reads the preference and not the flag in Commons, so the answer does not depend on the
    // settings panel having run its Awake.
    return StoredSwitch(ZuvaSDKEnabledKey, true);
}

std::optional<ZuvaConstants::QELEnvironment> ZuvaUISettingsManager::EnvironmentFromString(const std::string& name)
{
    return Runtime::ParseEnum<ZuvaConstants::QELEnvironment>(name);
}

std::optional<ZuvaConstants::MediatorType> ZuvaUISettingsManager::MediatorFromString(const std::string& name)
{
    // Lowering the text first makes "GAM" and "gam" name the same mediator.
    return Runtime::ParseEnum<ZuvaConstants::MediatorType>(Runtime::ToLower(name));
}

// The privacy panel.

void ZuvaUIPrivacyDataManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
    _looks.OnPressed("consentDialogButton", Runtime::Weak(this, [this] { OnShowConsentSettingsDialog(); }));
    _looks.OnPressed("collectConsentButton", Runtime::Weak(this, [this] { OnSignalReadyToCollectConsent(); }));
    _looks.OnPressed("applyConsentButton", Runtime::Weak(this, [this] { OnSignalReadyToApplyConsent(); }));
    _looks.OnPressed("notSubjectButton", Runtime::Weak(this, [this] { OnSignalNotSubjectToGdpr(); }));
    _looks.OnToggled("passiveModeToggle", Runtime::Weak(this, [this] {
                         OnConsentManagementPassiveModeToggled(_looks.IsChecked("passiveModeToggle"));
                     }));
}

void ZuvaUIPrivacyDataManager::OnEnable()
{
    InfoPanel::OnEnable();
    const auto manager = ZuvaManager::Instance();
    const auto policy = manager ? manager->GetPrivacyPolicy() : std::nullopt;
    // Without a runner the SDK has reported nothing.
    _looks.SetText("isCCPAConsent", policy ? TrueOrFalse(policy->IsPlayerCCPAConsent()) : "N/A");
    _looks.SetText("isSubjectToGDPR", policy ? TrueOrFalse(policy->IsSubjectToGDPR()) : "N/A");
    _looks.SetText("isGDPRConsent", policy ? TrueOrFalse(policy->IsPlayerGDPRConsent()) : "N/A");
    // The toggle shows the stored preference, while applying consent and signalling that GDPR does
    // not apply check the manager's context, so the two can differ.
    _looks.SetChecked("passiveModeToggle", IsCmpPassiveModeEnabled());
}

// False when the manager or its context is missing. A true answer thus also shows that there is a
// manager, which OnSignalReadyToApplyConsent and OnSignalNotSubjectToGdpr rely on when they use
// the instance without a null check.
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
    // The callback captures nothing, so it does not depend on this panel still existing when the
    // dialog reports back. A blank error is treated like none and shows no toast.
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
    if (ConsentManager::Instance())
        ZuvaManager::Instance()->SignalNotSubjectToGdpr();
    Toast("Signalled the CMP that the player is not subject to GDPR");
}

void ZuvaUIPrivacyDataManager::OnConsentManagementPassiveModeToggled(bool on)
{
    // Only the preference is written; the running manager is not told of the change here.
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        prefs->SetInt(ConsentManagementPassiveModeEnabledKey, on ? 1 : 0);
        Save(*prefs);
    }
}

bool ZuvaUIPrivacyDataManager::IsCmpPassiveModeEnabled()
{
    const Platform::PlayerPreferences* prefs = Preferences();
    // Only a stored 1 counts as on, unlike StoredSwitch, which takes any number but 0. A missing
    // key or missing preferences mean off.
    return prefs && prefs->HasKey(ConsentManagementPassiveModeEnabledKey) &&
           prefs->GetInt(ConsentManagementPassiveModeEnabledKey) == 1;
}

// The impression data panel.

namespace {

// Has to name every field that SetData and SetRevenueData fill. One left out here would keep the
// text of an earlier impression after ClearInputFields.
constexpr const char* DetailFields[] = {"impressionIdField", "adUnitIdField",    "slotNameField",   "slotTypeField",
                                        "creativeTypeField", "lineItemField",    "creativeIdField", "providerIdField",
                                        "networkField",      "attemptDateField", "adGroupIdField",  "revenueField",
                                        "currencyTypeField", "countryCodeField"};

} // namespace

ZuvaUIImpressionDataManager::ZuvaUIImpressionDataManager(QQuickItem* looks, QQuickItem* versionPanel) :
    InfoPanel(looks), _versionPanel(versionPanel)
{}

void ZuvaUIImpressionDataManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
}

void ZuvaUIImpressionDataManager::OnEnable()
{
    InfoPanel::OnEnable();
    const auto manager = ZuvaManager::Instance();
    std::optional<AdImpressionDetails> details;
    // isBanner picks the source of the details here and the revenue key in RetrieveRevenueData, so
    // it has to be set before the panel is enabled.
    if (manager)
        details = isBanner ? manager->GetLastBannerImpressionDetails() : manager->GetLastFullScreenImpressionDetails();
    if (details)
        SetData(*details);
    else
        ClearInputFields();
}

void ZuvaUIImpressionDataManager::OnClose()
{
    // Done on an explicit close and not in OnDisable, so disabling the panel in another way does
    // not bring the version panel back.
    if (_versionPanel)
        _versionPanel->setVisible(true);
    InfoPanel::OnClose();
}

void ZuvaUIImpressionDataManager::SetData(const AdImpressionDetails& details)
{
    _looks.SetText("impressionIdField", TextOr(details.impressionId));
    _looks.SetText("adUnitIdField", TextOr(details.adUnitId));
    _looks.SetText("slotNameField", TextOr(details.slotName));
    _looks.SetText("slotTypeField", TextOr(details.slotType));
    _looks.SetText("creativeTypeField", TextOr(details.creativeType));
    _looks.SetText("lineItemField", TextOr(details.lineItemId));
    _looks.SetText("creativeIdField", TextOr(details.creativeId));
    _looks.SetText("providerIdField", TextOr(details.providerId));
    _looks.SetText("networkField", TextOr(details.network));
    _looks.SetText("attemptDateField", TextOr(details.attemptDate));
    _looks.SetText("adGroupIdField", TextOr(details.adGroupId));
    SetRevenueData(details.impressionId);
}

void ZuvaUIImpressionDataManager::SetRevenueData(const OptionalText& impressionId)
{
    // Without revenue for this impression the fields are emptied, so that an earlier impression's revenue never
    // stands beside these details.
    const auto revenue = RetrieveRevenueData(impressionId);
    _looks.SetText("revenueField", revenue ? RevenueText(revenue->revenue) : "");
    _looks.SetText("currencyTypeField", revenue ? TextOr(revenue->currencyType) : "");
    _looks.SetText("countryCodeField", revenue ? TextOr(revenue->countryCode) : "");
}

// The preference holds a JSON object that maps an impression id to a string, and that string is
// itself the JSON of one revenue record, which is why the text is parsed twice. A missing id, an
// id that is not in the object or an entry that is not a string gives no result.
std::optional<AdRevenueDetails> ZuvaUIImpressionDataManager::RetrieveRevenueData(const OptionalText& impressionId)
{
    const Platform::PlayerPreferences* prefs = Preferences();
    const std::string key(isBanner ? Commons::BannerRevenueDataKey : Commons::FullScreenRevenueDataKey);
    if (!prefs || !impressionId || !prefs->HasKey(key))
        return std::nullopt;
    // Both parses are covered, so damaged text costs only the three revenue fields and a warning;
    // SetData has already filled the other fields by then.
    try {
        const Core::VariantMap stored = JsonFields::ParseObject(prefs->GetString(key));
        const Core::Variant* entry = stored.Find(*impressionId);
        if (!entry || !entry->AsString())
            return std::nullopt;
        return AdRevenueDetails::CreateFromJson(*entry->AsString());
    } catch (const std::exception& exception) {
        AdLogger::Warning(std::string("The stored revenue details could not be read: ") + exception.what());
        return std::nullopt;
    }
}

void ZuvaUIImpressionDataManager::ClearInputFields()
{
    for (const char* field : DetailFields)
        _looks.SetText(field, "");
}

std::string ZuvaUIImpressionDataManager::RevenueText(double revenue)
{
    char buffer[64];
    // One digit before the point and six after it keep even the largest double, about
    // 1.797693E+308, far below the size of the buffer.
    std::snprintf(buffer, sizeof buffer, "%.6E", revenue);
    std::string text = buffer;
    // The exponent has at least three digits: 1.500000E-03 becomes 1.500000E-003.
    const std::size_t sign = text.find_last_of("+-");
    // The last sign is that of the exponent: in -1.500000E-03 the search finds the second minus,
    // two digits follow it, and one zero is inserted to give -1.500000E-003. An exponent such as
    // E+100 already has three digits and stays. Looking for the E leaves -INF alone, which has a
    // sign but no exponent.
    if (sign != std::string::npos && text.find('E') != std::string::npos)
        while (text.size() - sign - 1 < 3)
            text.insert(sign + 1, "0");
    return text;
}

// The ad networks panel.

void ZuvaUIAdNetworksInfoManager::Awake()
{
    _looks.OnPressed("closeButton", Runtime::Weak(this, [this] { OnClose(); }));
}

void ZuvaUIAdNetworksInfoManager::OnEnable()
{
    InfoPanel::OnEnable();
    const auto manager = ZuvaManager::Instance();
    const auto result = manager ? manager->InitializedResult() : std::nullopt;
    if (!result) {
        // The SDK has not started: nothing to report yet.
        _looks.SetText("mediator", "Not initialized");
        // Emptied so that values from an earlier opening do not stay beside the message.
        for (const char* field : {"initializationDuration", "networks", "dravexAssignments", "aqEnabled"})
            _looks.SetText(field, "");
        return;
    }
    _looks.SetText("mediator", TextOr(result->Mediator));
    _looks.SetText("initializationDuration", TextOr(result->InitializationDuration));
    std::string networks;
    // Writes one line per network, with the value after a colon if there is one: "a" with value
    // "1" and "b" without a value become "a:1" and "b" on two lines.
    for (const auto& [name, value] : result->NetworkDict) {
        networks += name;
        if (!value.empty())
            networks += ":" + value;
        networks += "\n";
    }
    // Drops the line break after the last entry. The check is needed because pop_back on an empty
    // string is undefined.
    if (!networks.empty())
        networks.pop_back();
    _looks.SetText("networks", networks);
    // Puts each assignment on its own line: "x;y" is shown as x above y.
    _looks.SetText("dravexAssignments", Runtime::Replace(TextOr(result->DravexAssignments), ";", "\n"));
    _looks.SetText("aqEnabled", TrueOrFalse(result->AqEnabled));
}

// The version label.

std::string ZuvaUIVersionLabel::VersionText()
{
    return Format("ZUVA {0} Built with Novum {1}", TextOr(ClientParameters::Instance().SdkVersion), qVersion());
}

void ZuvaUIVersionLabel::Start()
{
    // Built once so that the log and the label carry the same text. The log line is written even
    // when there is no label.
    const std::string text = VersionText();
    AdLogger::Info(text);
    if (_label)
        _label->setProperty("text", PanelLooks::ToQt(text));
}

} // namespace Corvane::Ads::DebugMenu
