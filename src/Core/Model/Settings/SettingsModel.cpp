/*
 * Loads the player's settings from the preferences, tells listeners about sound and language
 * changes, and builds the legal links and a short settings string. Changes stay in memory until
 * SaveAsPrefs writes them under the keys that the constructor reads.
 */
#include "Core/Model/Settings/SettingsModel.h"

#include "Core/Preferences/IPrefs.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

using Keys = Constants::SettingsPrefs;

SettingsModel::SettingsModel(std::shared_ptr<IPrefs> prefs, std::string defaultLanguage) : _prefs(std::move(prefs))
{
    // A switch that was not stored before starts as on.
    IsVibrationActive.SetValue(_prefs->GetBool(Keys::Vibration, true));
    IsChatActive = _prefs->GetBool(Keys::Chat, true);
    IsInvitationActive = _prefs->GetBool(Keys::Invitation, true);
    IsFriendRequestActive = _prefs->GetBool(Keys::FriendRequest, true);
    SetIsSoundActive(_prefs->GetBool(Keys::Sound, true));
    // The default is given twice: to the lookup, and again in case the lookup still returns no
    // value.
    SetLanguageCode(_prefs->GetString(Keys::Language, defaultLanguage).value_or(defaultLanguage));
}

SettingsModel::SettingsModel(const Pellacor::ServiceLocating::IServiceLocator& locator, std::string defaultLanguage) :
    SettingsModel(locator.Get<IPrefs>(), std::move(defaultLanguage))
{}

void SettingsModel::SetIsSoundActive(bool value)
{
    // The value is stored before the event, so a listener reads the new one; setting the same
    // value raises the event too.
    _isSoundActive = value;
    OnSoundChanged.RaiseGuarded();
}

void SettingsModel::SetLanguageCode(std::string value)
{
    _languageCode = std::move(value);
    OnLanguageChanged.RaiseGuarded();
}

std::string SettingsModel::GetConfig() const
{
    const auto bit = [](bool value) { return value ? 1 : 0; };
    return Format("c-{0}:v-{1}:f-{2}:s-{3}:i-{4}", bit(IsChatActive), bit(IsVibrationActive.Value()),
                  bit(IsFriendRequestActive), bit(_isSoundActive), bit(IsInvitationActive));
}

std::string SettingsModel::LegalUrl(std::string_view type) const
{
    // Codes other than "tr" get the English page, the same rule as in GetLanguage.
    const std::string_view path =
        _languageCode == "tr" ? "/legal/redirect?type={0}&lang=tr" : "/legal/redirect?type={0}&lang=en";
    return Constants::ProdWebServerBaseUrl() + Format(path, type);
}

void SettingsModel::SaveAsPrefs()
{
    // A new stored setting needs a line here and one in the constructor with the same key.
    _prefs->SetBool(Keys::Vibration, IsVibrationActive.Value());
    _prefs->SetBool(Keys::Invitation, IsInvitationActive);
    _prefs->SetBool(Keys::Chat, IsChatActive);
    _prefs->SetBool(Keys::Sound, _isSoundActive);
    _prefs->SetBool(Keys::FriendRequest, IsFriendRequestActive);
    _prefs->SetString(Keys::Language, _languageCode);
}

} // namespace Quadrel::Core
