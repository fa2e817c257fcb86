/*
 * Keeps the active theme in step with a number stored per user in the preferences. Construction
 * and sign-in both read that number through StoredTheme and raise the change event only when the
 * theme differs. The experiment's answer works the other way: it sets the theme, saves it under
 * the current user and raises the event even when nothing changed.
 */
#include "Core/Service/Theme/ThemeService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"

namespace Quadrel::Core {

ThemeService::ThemeService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> userModel) :
    _prefs(std::move(prefs)), _userModel(std::move(userModel))
{
    if (_userModel)
        _subscriptions.Add(_userModel->OnAuthenticated, this, &ThemeService::OnAuthenticated);
    FetchLastThemeFromPref();
}

ThemeService::ThemeService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    ThemeService(locator.Get<IPrefs>(), locator.Get<UserModel>())
{}

ThemeType ThemeService::StoredTheme(const std::string& userId) const
{
    const int stored = _prefs->GetInt(Format(Constants::UserSpecificPrefKey::UserActiveThemeKey, userId), 0);
    // A number that names no theme, from an older or a damaged store, reads as the default theme.
    const auto theme = static_cast<ThemeType>(stored);
    return IsDefined(theme) ? theme : ThemeType::Default;
}

void ThemeService::FetchLastThemeFromPref()
{
    const auto userId = _prefs->GetString(LastUserIdKey, std::nullopt);
    // Without a last user the active theme stays as it is; it is not reset to the default.
    if (!userId || userId->empty())
        return;
    const ThemeType stored = StoredTheme(*userId);
    if (stored == _activeTheme)
        return;
    // Set before the event is raised, so that a handler which calls GetActiveTheme sees the new
    // theme.
    _activeTheme = stored;
    Logger::Info("[ThemeService]:: FetchLastThemeFromPref is {0}", _activeTheme);
    _onThemeChanged.RaiseGuarded(_activeTheme);
}

void ThemeService::OnExperimentsReady(std::optional<ThemeType> experimentTheme)
{
    // A missing experiment counts as Default and is saved as such, which replaces a theme kept
    // from an earlier run.
    _activeTheme = experimentTheme.value_or(ThemeType::Default);
    Logger::Info("[ThemeService]:: ActiveTheme is {0}", _activeTheme);
    _prefs->SetInt(Format(Constants::UserSpecificPrefKey::UserActiveThemeKey, _userModel->UserId),
                   ToUnderlying(_activeTheme));
    _onThemeChanged.RaiseGuarded(_activeTheme);
}

// The account signing in may differ from the last one, whose theme the constructor loaded, so the
// theme is read again under its id.
void ThemeService::OnAuthenticated()
{
    const ThemeType stored = StoredTheme(_userModel->UserId.value_or(""));
    if (stored == _activeTheme)
        return;
    _activeTheme = stored;
    _onThemeChanged.RaiseGuarded(_activeTheme);
}

} // namespace Quadrel::Core
