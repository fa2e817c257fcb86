/*
 * Forwards a vibration request to the device if the player's setting allows it and a vibrator was
 * supplied.
 */
#include "Core/Service/Vibration/MobileVibrationService.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Platform/Host/IVibrator.h"

namespace Quadrel::Core {

MobileVibrationService::MobileVibrationService(const std::shared_ptr<SettingsModel>& settings,
                                               std::shared_ptr<Platform::IVibrator> vibrator) :
    _vibrator(std::move(vibrator))
{
    // Without settings nothing is subscribed, and the flag keeps its initial true, so vibration
    // stays on.
    if (settings)
        settings->IsVibrationActive.Subscribe(_settingChanges, [this](bool active) { _isActive = active; }, true);
}

void MobileVibrationService::Vibrate()
{
    if (_isActive && _vibrator)
        _vibrator->Vibrate();
}

} // namespace Quadrel::Core
