/*
 * Connects the settings screen's buttons, switches and language choices to a listener and keeps
 * its texts in the chosen language. Awake has to run first, because it stores the switch, language
 * and logout controls that the other methods use unchecked. InitializeSwitchActions then lets the
 * switches report, and FillView shows the model's values. Hide takes the switch handlers away
 * again, so InitializeSwitchActions is needed before each new showing that should report changes.
 */
#include "Core/View/Concrete/Settings/SettingsView.h"

#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Buttons/UiSwitchButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

// The three tables run in parallel: one index gives a switch, its label and its text key.
// FillView's values and the reports in InitializeSwitchActions follow the same order, so an entry
// has to be moved in all five places; index 2 is chat in each.
constexpr std::array<const char*, 5> SwitchFields{"soundSwitch", "vibrationSwitch", "chatSwitch", "friendSwitch",
                                                  "inviteSwitch"};
constexpr std::array<const char*, 5> SwitchLabels{"soundLabel", "vibrationLabel", "chatLabel", "friendLabel",
                                                  "inviteLabel"};
constexpr std::array<const char*, 5> SwitchTexts{"settings_sound", "settings_vibration", "settings_chat",
                                                 "settings_friend_requests", "settings_invitations"};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void SettingsView::Awake()
{
    MonoView::Awake();
    for (std::size_t i = 0; i < SwitchFields.size(); ++i)
        _switches[i] = &Engine::UiSwitchButton::Attach(GetNode(), Field(SwitchFields[i]));
    // Each button keeps a pointer to a listener method, not the listener itself. Report looks the
    // listener up at the click, so it may be set after Awake.
    const auto attach = [this](const char* field, void (ISettingsListener::*report)()) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(field));
        button.AddOnClickListener(Weak(this, [this, report] { Report(report); }));
        return &button;
    };
    attach("backButton", &ISettingsListener::OnBackButtonPressed);
    attach("tosButton", &ISettingsListener::OnTosButtonPressed);
    attach("ppButton", &ISettingsListener::OnPrivacyPolicyButtonPressed);
    attach("feedbackButton", &ISettingsListener::OnFeedbackButtonPressed);
    attach("dataRequestButton", &ISettingsListener::OnDataRequestButtonPressed);
    attach("ccpaButton", &ISettingsListener::OnCcpaButtonPressed);
    attach("cmpButton", &ISettingsListener::OnCmpConsentSettingsButtonPressed);
    attach("deleteAccountButton", &ISettingsListener::OnDeleteAccountButtonPressed);
    attach("notificationButton", &ISettingsListener::OnAllowNotificationPressed);
    // The optional tools show once the controller has found them offered.
    SetCcpaButtonStatus(CcpaState::None);
    SetCmpButtonState(false);
    SetAllowNotificationButtonActive(false);
    // This button is kept because its text depends on the login type and its visibility can
    // change. It has to be stored before Relabel runs below, which writes to it.
    _logout = attach("logoutButton", &ISettingsListener::OnLogoutButtonPressed);
    for (int i = 0; i < static_cast<int>(_languages.size()); ++i) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(("language" + std::to_string(i)).c_str()));
        button.AddOnClickListener(Weak(this, [this, i] {
            // A press on the language already chosen is ignored, so the listener hears only of
            // changes.
            if (i == _selectedLanguage)
                return;
            _selectedLanguage = i;
            // Every button is written, so exactly the pressed one ends up marked.
            for (int other = 0; other < static_cast<int>(_languages.size()); ++other)
                _languages[static_cast<std::size_t>(other)]->Item()->setProperty("selected", other == i);
            // The listener is told before Relabel, so that the texts are looked up after it has
            // had its chance to switch the language.
            if (const auto listener = _listener.Lock())
                listener->OnLanguageButtonPressed(i);
            // The language applies at once: the screen's own texts follow.
            Relabel();
        }));
        _languages[static_cast<std::size_t>(i)] = &button;
    }
    Relabel();
}

// Calls the given method on the listener if it is still alive; otherwise the press is dropped.
void SettingsView::Report(void (ISettingsListener::*report)())
{
    if (const auto listener = _listener.Lock())
        ((*listener).*report)();
}

// Looks every text up again, so it can run after any language change. The logout button uses the
// key last chosen by FillView and so keeps its wording for the login type. The language names are
// left as FillView set them.
void SettingsView::Relabel()
{
    for (std::size_t i = 0; i < SwitchLabels.size(); ++i)
        Platform::SetPlainText(Field(SwitchLabels[i]), Util::Localized(SwitchTexts[i]));
    Platform::SetPlainText(Field("titleText"), Util::Localized("settings_title"));
    Platform::SetPlainText(Field("languageLabel"), Util::Localized("settings_language"));
    Field("tosButton").setProperty("text", Q(Util::Localized("settings_terms")));
    Field("ppButton").setProperty("text", Q(Util::Localized("settings_privacy_policy")));
    Field("feedbackButton").setProperty("text", Q(Util::Localized("settings_feedback")));
    Field("dataRequestButton").setProperty("text", Q(Util::Localized("settings_data_request")));
    Field("ccpaButton").setProperty("text", Q(Util::Localized("ccpa_button_opt_out_text")));
    Field("cmpButton").setProperty("text", Q(Util::Localized("settings_consent")));
    Field("deleteAccountButton").setProperty("text", Q(Util::Localized("settings_delete_account")));
    Field("notificationButton").setProperty("text", Q(Util::Localized("settings_allow_notifications")));
    _logout->Item()->setProperty("text", Q(Util::Localized(_logoutText)));
}

void SettingsView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

// Binds each switch to the listener method at the same index. The listener is looked up at the
// moment of the change, and a change without one is dropped.
void SettingsView::InitializeSwitchActions()
{
    using Report = void (ISettingsListener::*)(bool);
    constexpr std::array<Report, 5> reports{&ISettingsListener::ChangeVolume, &ISettingsListener::ChangeVibration,
                                            &ISettingsListener::ChangeChat, &ISettingsListener::ChangeFriendRequest,
                                            &ISettingsListener::ChangeInvite};
    for (std::size_t i = 0; i < _switches.size(); ++i)
        _switches[i]->ValueChanged(Weak(this, [this, report = reports[i]](bool on) {
            if (const auto listener = _listener.Lock())
                ((*listener).*report)(on);
        }));
}

void SettingsView::FillView(const SettingsModel& model, const std::vector<std::string>& languages, int selected)
{
    // The order has to match the switch table: sound, vibration, chat, friend requests,
    // invitations.
    const std::array<bool, 5> values{model.IsSoundActive(), model.IsVibrationActive.Value(), model.IsChatActive,
                                     model.IsFriendRequestActive, model.IsInvitationActive};
    for (std::size_t i = 0; i < _switches.size(); ++i)
        _switches[i]->SetToggleImmediate(values[i], false);
    // Both Facebook states share one text, and any login type not listed gets the general one. The
    // key is stored rather than the translated text, so that Relabel can translate it again.
    switch (model.CurrentLoginType) {
    case LoginType::Facebook:
    case LoginType::FacebookDown: _logoutText = "settings_sign_out_facebook"; break;
    case LoginType::Apple: _logoutText = "settings_sign_out_apple"; break;
    default: _logoutText = "settings_sign_out"; break;
    }
    _logout->Item()->setProperty("text", Q(Util::Localized(_logoutText)));
    // Remembered so that a press on the language already in effect is ignored.
    _selectedLanguage = selected;
    // With three names, buttons 0 to 2 are shown and the rest are blanked and hidden; names beyond
    // the last button are not shown. A selected index outside the buttons leaves none marked.
    for (std::size_t i = 0; i < _languages.size(); ++i) {
        _languages[i]->Item()->setProperty("text", i < languages.size() ? Q(languages[i]) : QString());
        _languages[i]->Item()->setVisible(i < languages.size());
        _languages[i]->Item()->setProperty("selected", static_cast<int>(i) == selected);
    }
}

void SettingsView::ConfigureBadges(bool ppUpdated, bool tosUpdated)
{
    Field("ppBadge").setVisible(ppUpdated);
    Field("tosBadge").setVisible(tosUpdated);
}

void SettingsView::SetInfo(std::int64_t vyid, const std::string& version)
{
    Platform::SetPlainText(Field("idLabel"), Util::Localized("settings_vyid_text") + ": " + std::to_string(vyid));
    // An empty version clears the label instead of leaving a lone "v"; "1.2" shows as "v1.2".
    Platform::SetPlainText(Field("versionLabel"), version.empty() ? std::string() : "v" + version);
}

void SettingsView::SetLogoutButtonActive(bool isActive)
{
    _logout->Item()->setVisible(isActive);
}

// Every state other than None shows the button.
void SettingsView::SetCcpaButtonStatus(CcpaState state)
{
    Field("ccpaButton").setVisible(state != CcpaState::None);
}

void SettingsView::SetCmpButtonState(bool shouldShow)
{
    Field("cmpButton").setVisible(shouldShow);
}

void SettingsView::SetAllowNotificationButtonActive(bool isActive)
{
    Field("notificationButton").setVisible(isActive);
}

// An item inside a hidden parent also counts as not visible, so this answers for what is really on
// screen.
bool SettingsView::IsOffered(const char* field) const
{
    return Field(field).isVisible();
}

Task<> SettingsView::Hide()
{
    // Switches moved while the screen is away report nothing.
    for (Engine::UiSwitchButton* toggle : _switches)
        toggle->ValueChanged({});
    return MonoView::Hide();
}

} // namespace Quadrel::Core
