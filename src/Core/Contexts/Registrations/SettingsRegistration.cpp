#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Localization/LocalizationController.h"
#include "Core/Service/Vibration/MobileVibrationService.h"
#include "Platform/Host/IVibrator.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core::Registrations {

void RegisterSettings(Locator& common)
{
    const auto settings = New<SettingsModel>(common.Get<IPrefs>(),
                                             TarvoDeviceInfo::LanguageOf(common.Get<TarvoDeviceInfo>()->LocaleCode()));
    common.Add(settings);
    // The stored choice (or the device's language) decides which texts show, from the first screen on.
    common.Add<ILocalizationController>(New<LocalizationController>(settings));
}

void RegisterVibration(Locator& common)
{
    common.Add<IVibrationService>(
        New<MobileVibrationService>(common.Get<SettingsModel>(), Platform::Find<Platform::IVibrator>()));
}

} // namespace Quadrel::Core::Registrations
