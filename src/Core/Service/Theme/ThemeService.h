#pragma once

#include "Core/Service/Theme/IThemeService.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <optional>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IPrefs;
class UserModel;

/// The holiday theme: the remote experiment decides it, and it is kept per user in the preferences so that it holds
/// from the start of the next run.
class ThemeService final : public IThemeService
{
public:
    static constexpr std::string_view LastUserIdKey = "PrefKeyUserId";

    ThemeService(std::shared_ptr<IPrefs> prefs, std::shared_ptr<UserModel> userModel);
    explicit ThemeService(const Pellacor::ServiceLocating::IServiceLocator& locator);

    Event<ThemeType>& OnThemeChanged() override { return _onThemeChanged; }
    ThemeType GetActiveTheme() const override { return _activeTheme; }
    void FetchLastThemeFromPref() override;

    /// The experiments are known: `experimentTheme` is the theme experiment's value, absent without one.
    void OnExperimentsReady(std::optional<ThemeType> experimentTheme);

private:
    ThemeType StoredTheme(const std::string& userId) const;
    void OnAuthenticated();

    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<UserModel> _userModel;
    ThemeType _activeTheme = ThemeType::Default;
    Event<ThemeType> _onThemeChanged;

    /// The sign-in, until this service ends.
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
