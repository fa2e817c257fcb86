#pragma once

#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class SettingsModel;

class ILocalizationController : public virtual Object
{};

/// Keeps the language of the game's texts that of the settings.
class LocalizationController final : public ILocalizationController, public IDisposable
{
public:
    explicit LocalizationController(std::shared_ptr<SettingsModel> settings);

    void Dispose() override;

private:
    void Apply();

    std::shared_ptr<SettingsModel> _settings;
    Runtime::Subscriptions _languageChanged;
};

} // namespace Quadrel::Core
