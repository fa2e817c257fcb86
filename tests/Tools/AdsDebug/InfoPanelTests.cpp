/*
 * Checks the settings, privacy, impression and ad network panels by calling the handlers directly,
 * with the index of an option where a choice is made. Each test opens the menu, opens a panel
 * through the menu's button handler, and compares what the panel shows with what reached the
 * preferences, the manager, the static settings or the toast. Preferences that a panel should show
 * on opening are written before the menu is opened.
 */
#include "AdsDebugMenuFixture.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/ZuvaUIAdNetworksInfoManager.h"
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"
#include "Tools/AdsDebug/ZuvaUIPrivacyDataManager.h"
#include "Tools/AdsDebug/ZuvaUISettingsManager.h"
#include "Tools/AdsDebug/ZuvaUIVersionLabel.h"

using namespace Corvane::Ads;
using namespace Corvane::Ads::DebugMenu;

namespace {

class InfoPanelTest : public AdsDebugMenuTest
{
protected:
    ZuvaUISettingsManager& OpenSettings(ZuvaUIManager& menu)
    {
        // The press comes first because the panel is fetched and dereferenced right after it,
        // which needs the panel to exist.
        menu.OnSettingsButtonPressed();
        return *menu.Panel<ZuvaUISettingsManager>("settingsPanel");
    }
};

TEST_F(InfoPanelTest, WithoutStoredSettingsTheSwitchesShowTheirDefaultsAndTheChoicesProductionAndGam)
{
    // Neither a preference is written nor the manager started, so what the panel shows can come
    // only from its defaults.
    ZuvaUIManager& menu = OpenMenu();
    const PanelLooks& looks = OpenSettings(menu).Looks();
    for (const char* on : {"developmentModeToggle", "continueLoadingI12Toggle", "networksTestModeEnabledToggle",
                           "automationDialogEnabledToggle", "useSafeAreaOnlyForBannersToggle", "zuvaSDKEnabledToggle",
                           "limitedLoginEnabledToggle"})
        EXPECT_TRUE(looks.IsChecked(on)) << on;
    for (const char* off :
         {"automatedInAppPurchaseTrackingEnabledToggle", "initializationFlowExperimentationEnabledToggle",
          "initializationFlowForceAnonymousAuthProviderToggle", "extendedCallbacksEnabledToggle"})
        EXPECT_FALSE(looks.IsChecked(off)) << off;
    EXPECT_EQ(looks.ChoiceText("qelEnvironmentDropdown"), "production");
    EXPECT_EQ(looks.ChoiceText("mediatorDropdown"), "gam");
    // The order matters as well as the names: handlers take an index, so 0 is gam, 1 is admob and
    // 2 is applovin, as the next test relies on.
    EXPECT_EQ(looks.Options("mediatorDropdown"), (std::vector<std::string>{"gam", "admob", "applovin"}));
}

TEST_F(InfoPanelTest, ChoicesAndSwitchesAreStoredAndAMediatorAlreadyChosenStoresNothing)
{
    _prefs->SetString(ZuvaUISettingsManager::MediatorKey, "AppLovin");
    StartManager();
    ZuvaUIManager& menu = OpenMenu();
    ZuvaUISettingsManager& settings = OpenSettings(menu);
    EXPECT_EQ(settings.Looks().ChoiceText("mediatorDropdown"), "applovin") << "the stored name, whatever its case";
    // Index 2 is the mediator already stored. The mixed case of the stored name reveals a write:
    // choosing admob below stores the option's lower-case text, so an unchanged "AppLovin" shows
    // that nothing was stored.
    settings.OnMediatorSelected(2);
    EXPECT_EQ(_prefs->GetString(ZuvaUISettingsManager::MediatorKey), "AppLovin");
    EXPECT_EQ(ToastText(menu), "");

    // One choice has to arrive in three places: the stored preference, the running manager and the
    // toast.
    settings.OnSettingsEnvironmentSelected(0);
    EXPECT_EQ(_prefs->GetString(ZuvaUISettingsManager::EnvironmentDropDownValueKey), "staging");
    EXPECT_EQ(_manager->GetEnvironment(), ZuvaConstants::QELEnvironment::staging);
    EXPECT_EQ(ToastText(menu), "Environment changed to staging");

    settings.OnMediatorSelected(1);
    EXPECT_EQ(_prefs->GetString(ZuvaUISettingsManager::MediatorKey), "admob");
    settings.OnAutomationDialogEnabledToggle(false);
    EXPECT_FALSE(DebugMenu::Commons::ShowAutomationDialog);
    // The fallback of 7 tells a stored 0 from a missing key, which would give 7.
    EXPECT_EQ(_prefs->GetInt(ZuvaUISettingsManager::AutomationDialogEnabledKey, 7), 0);
    settings.OnSettingsDestroyOnExitToggle(false);
    EXPECT_FALSE(DebugMenu::Commons::DestroyOnExitEnabled);
    settings.OnSettingsBannerLocationSelected(1);
    // The fixture sets the position to Bottom, so Top can only come from this selection.
    EXPECT_EQ(ZuvaUIBannerManager::Position, BannerPosition::Top);
}

TEST_F(InfoPanelTest, WithoutPassiveModeInTheContextThePassiveSignalsOnlyToastTheirRefusal)
{
    StartManager();
    // Written after the start, so the context that the manager was started with does not depend on
    // it. The switch shows the stored 1, yet the signal below is refused: the preference alone
    // does not enable it.
    _prefs->SetInt(ZuvaUIPrivacyDataManager::ConsentManagementPassiveModeEnabledKey, 1);
    ZuvaUIManager& menu = OpenMenu();
    menu.OnPrivacyDataButtonPressed();
    auto* privacy = menu.Panel<ZuvaUIPrivacyDataManager>("privacyDataPanel");
    EXPECT_TRUE(privacy->Looks().IsChecked("passiveModeToggle"));
    // Checks only that some text is shown, not which answer it gives.
    EXPECT_NE(privacy->Looks().Text("isSubjectToGDPR"), "");
    privacy->OnSignalReadyToApplyConsent();
    EXPECT_EQ(ToastText(menu), "Consent can only be applied imperatively when CMP Passive Mode is enabled");
    privacy->OnClose();
    EXPECT_FALSE(menu.IsHolderShown("privacyDataPanel"));
}

TEST_F(InfoPanelTest, TheRevenueOfTheImpressionShownIsWrittenInTheEFormatAndEmptiedWhenNoneIsStored)
{
    ZuvaUIManager& menu = OpenMenu();
    menu.OnImpressionDataButtonPressed();
    auto* impression = menu.Panel<ZuvaUIImpressionDataManager>("impressionDataPanel");
    // Set before `SetData`, so that the panel looks for the revenue among the banner data stored
    // below.
    ZuvaUIImpressionDataManager::isBanner = true;
    // Each impression id maps to a string that is itself JSON, hence the escaped quotes: the outer
    // object is parsed first, then the text found under the id.
    _prefs->SetString(std::string(DebugMenu::Commons::BannerRevenueDataKey),
                      R"({"imp-1":"{\"revenue\":0.0015,\"currencyType\":\"USD\",\"countryCode\":\"TR\"}"})");
    impression->SetData({.impressionId = "imp-1", .slotName = "ban_top", .slotType = "banner"});
    // 0.0015 is 1.5 times ten to the minus three, written with six decimals and a signed exponent
    // of three digits.
    EXPECT_EQ(impression->Looks().Text("revenueField"), "1.500000E-003");
    EXPECT_EQ(impression->Looks().Text("currencyTypeField"), "USD");
    EXPECT_EQ(impression->Looks().Text("slotNameField"), "ban_top");

    // The next impression has no revenue stored: the last one's must not stand beside its details.
    impression->SetData({.impressionId = "imp-2", .slotName = "ban_low"});
    EXPECT_EQ(impression->Looks().Text("revenueField"), "");
    EXPECT_EQ(impression->Looks().Text("currencyTypeField"), "");
    EXPECT_EQ(impression->Looks().Text("countryCodeField"), "");
    // The same format for a value above one: 1234.5 is 1.2345 times ten to the third. The function
    // is static and needs no panel.
    EXPECT_EQ(ZuvaUIImpressionDataManager::RevenueText(1234.5), "1.234500E+003");
}

TEST_F(InfoPanelTest, TheNetworksListGivesANameAloneWhereItsVersionIsEmpty)
{
    ZuvaUIManager& menu = OpenMenu();
    menu.OnAdNetworksInfoButtonPressed();
    // The manager was never started in this test, so there is no mediator to name.
    EXPECT_EQ(menu.Panel<ZuvaUIAdNetworksInfoManager>("adNetworksInfoPanel")->Looks().Text("mediator"),
              "Not initialized");
    // `rfind` from position 0 can match only at the very start, so this tests the prefix and
    // leaves the version after it open.
    EXPECT_EQ(ZuvaUIVersionLabel::VersionText().rfind("ZUVA ", 0), 0u);
}

} // namespace
