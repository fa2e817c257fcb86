/*
 * Declares a vibration service that caches the player's setting in a flag, so a vibration request
 * needs no settings lookup.
 */
#pragma once

#include "Core/Service/Vibration/IVibrationService.h"
#include "Platform/Host/IVibrator.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Platform {
class IVibrator;
}

namespace Quadrel::Core {

class SettingsModel;

/// The device's vibration, following the player's setting as it changes.
class MobileVibrationService final : public IVibrationService
{
public:
    MobileVibrationService(const std::shared_ptr<SettingsModel>& settings,
                           std::shared_ptr<Platform::IVibrator> vibrator);

    void Vibrate() override;

private:
    std::shared_ptr<Platform::IVibrator> _vibrator;
    bool _isActive = true;
    // Members are destroyed in reverse order, so being last this goes first, while the flag its
    // callback writes still exists.
    Runtime::Subscriptions _settingChanges;
};

} // namespace Quadrel::Core
