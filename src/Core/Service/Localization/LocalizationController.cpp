/*
 * Copies the language code of the settings to the platform's localization, once at construction
 * and again on each change.
 */
#include "Core/Service/Localization/LocalizationController.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

namespace Quadrel::Core {

LocalizationController::LocalizationController(std::shared_ptr<SettingsModel> settings) : _settings(std::move(settings))
{
    // Without settings nothing is subscribed, so Apply, which reads them unchecked, is not
    // reached.
    if (!_settings)
        return;
    _languageChanged.Add(_settings->OnLanguageChanged, this, &LocalizationController::Apply);
    Apply();
}

void LocalizationController::Apply()
{
    // Does nothing when no localization service is found.
    if (const auto localization = Platform::Find<Platform::Localization>())
        localization->SetCurrentLanguageCode(_settings->LanguageCode());
}

void LocalizationController::Dispose()
{
    // Ends the updates; the language last set stays.
    _languageChanged.Clear();
}

} // namespace Quadrel::Core
