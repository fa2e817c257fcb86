/*
 * Checks that settings start from defaults, change in memory, reach the preferences only when
 * saved, and are read back by the next settings object. The vibration service is tested on top of
 * them, as it follows the vibration switch.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Vibration/MobileVibrationService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Languages.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class SettingsModelTest : public PlatformTest
{
protected:
    // Shared by the settings objects of one test, so creating a second one acts like a restart of
    // the app.
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
};

TEST_F(SettingsModelTest, FreshInstallHasEverySwitchOnAndTheDeviceLanguage)
{
    const auto german = New<SettingsModel>(_prefs, "en");
    EXPECT_TRUE(german->IsVibrationActive.Value());
    EXPECT_TRUE(german->IsSoundActive());
    // One letter per switch with 1 for on and 0 for off; a fresh store yields all ones.
    EXPECT_EQ(german->GetConfig(), "c-1:v-1:f-1:s-1:i-1");
    EXPECT_EQ(german->GetLanguage(), Languages::English);
    EXPECT_EQ(New<SettingsModel>(_prefs, "tr")->GetLanguage(), Languages::Turkish);
}

TEST_F(SettingsModelTest, SwitchesAreSavedTogetherAndReadBack)
{
    const auto settings = New<SettingsModel>(_prefs, "tr");
    settings->IsVibrationActive.SetValue(false);
    settings->SetIsSoundActive(false);
    settings->SetLanguageCode("de");
    EXPECT_EQ(settings->GetConfig(), "c-1:v-0:f-1:s-0:i-1");
    EXPECT_TRUE(_prefs->Values.empty()) << "nothing is stored before the screen closes";
    settings->SaveAsPrefs();
    // A new object over the same store proves the values came from the preferences and not from
    // memory.
    const auto reread = New<SettingsModel>(_prefs, "tr");
    EXPECT_EQ(reread->GetConfig(), "c-1:v-0:f-1:s-0:i-1");
    EXPECT_EQ(reread->LanguageCode(), "de");
    // The chosen language is "de", yet the legal link asks for "en"; Turkish below is passed on as
    // it is.
    EXPECT_EQ(reread->GetTermsOfServiceUrl(), Constants::ProdWebServerBaseUrl() + "/legal/redirect?type=tos&lang=en");
    reread->SetLanguageCode("tr");
    EXPECT_EQ(reread->GetPrivacyPolicyUrl(), Constants::ProdWebServerBaseUrl() + "/legal/redirect?type=pp&lang=tr");
}

TEST_F(SettingsModelTest, SoundRaisesEvenWithoutChange)
{
    const auto settings = New<SettingsModel>(_prefs, "tr");
    int changes = 0;
    settings->OnSoundChanged.AddForEventLifetime([&] { ++changes; });
    // Sound was already on, so listeners must expect repeated values.
    settings->SetIsSoundActive(true);
    EXPECT_EQ(changes, 1);
}

TEST_F(SettingsModelTest, VibrationFollowsTheSwitchAtOnce)
{
    const auto settings = New<SettingsModel>(_prefs, "tr");
    const auto vibration = New<MobileVibrationService>(settings, Device);
    vibration->Vibrate();
    settings->IsVibrationActive.SetValue(false);
    vibration->Vibrate();
    settings->IsVibrationActive.SetValue(true);
    vibration->Vibrate();
    // Of three calls, the one made while the switch was off never reached the device.
    EXPECT_EQ(Device->Vibrations, 2);

    // Written straight to the store, so the new settings object must pick it up when it is
    // created.
    _prefs->SetBool(Constants::SettingsPrefs::Vibration, false);
    const auto off = New<MobileVibrationService>(New<SettingsModel>(_prefs, "tr"), Device);
    off->Vibrate();
    EXPECT_EQ(Device->Vibrations, 2) << "a stored switch holds from the start";
}

} // namespace
