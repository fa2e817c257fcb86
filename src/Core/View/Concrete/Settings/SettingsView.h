#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/ITableCover.h"
#include "Core/View/Interface/Settings/ISettingsListener.h"
#include "Core/View/Interface/Settings/ISettingsView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Engine {
class UiButton;
class UiSwitchButton;
} // namespace Quadrel::Engine

namespace Quadrel::Core {

/// The settings screen's looks. Fields of its QML: the Switch widgets `soundSwitch`, `vibrationSwitch`,
/// `chatSwitch`, `friendSwitch`, `inviteSwitch` with their captions `soundLabel` to `inviteLabel`; the UiButtons
/// `backButton`, `tosButton`, `ppButton`, `feedbackButton`, `logoutButton`, `language0` and `language1`; the badges
/// `tosBadge` and `ppBadge`; the privacy tools' UiButtons `dataRequestButton`, `ccpaButton`, `cmpButton`,
/// `deleteAccountButton` and `notificationButton`; `titleText`, `languageLabel`, `idLabel` and `versionLabel`.
class SettingsView final : public MonoView, public ISettingsView, public ITableCover
{
public:
    enum class Option { Sound, Vibration, Chat, Friend, Invite };

    void InitializeSwitchActions() override;
    void FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn) override;
    void FillView(const SettingsModel& model, const std::vector<std::string>& languages, int selected) override;
    void ConfigureBadges(bool ppUpdated, bool tosUpdated) override;
    void SetListener(Handle<ISettingsListener> listener) override { _listener = std::move(listener); }
    void SetInfo(std::int64_t vyid, const std::string& version) override;
    void SetLogoutButtonActive(bool isActive) override;
    void SetCcpaButtonStatus(CcpaState state) override;
    void SetCmpButtonState(bool shouldShow) override;
    void SetAllowNotificationButtonActive(bool isActive) override;
    Task<> Hide() override;

    /// Whether the screen offers the button of that QML field.
    bool IsOffered(const char* field) const;

    Engine::UiSwitchButton& Switch(Option option) const { return *_switches[static_cast<std::size_t>(option)]; }
    Engine::UiButton& LanguageButton(int index) const { return *_languages[static_cast<std::size_t>(index)]; }
    Engine::UiButton& LogoutButton() const { return *_logout; }

protected:
    void Awake() override;

private:
    void Relabel();
    void Report(void (ISettingsListener::*report)());

    Handle<ISettingsListener> _listener;
    std::array<Engine::UiSwitchButton*, 5> _switches{};
    std::array<Engine::UiButton*, 2> _languages{};
    Engine::UiButton* _logout = nullptr;
    int _selectedLanguage = 0;
    /// The sign-out button names the way the player signed in.
    std::string _logoutText = "settings_sign_out";
};

} // namespace Quadrel::Core
