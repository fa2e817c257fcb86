#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Utils/Languages.h"
#include "Core/Utils/ReactiveProperty.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"

#include <memory>
#include <string>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IPrefs;

/// The player's switches and language, loaded at start and saved when the settings screen closes. They belong to
/// the device, not to the account: signing out keeps them.
class SettingsModel : public virtual Object
{
public:
    /// `defaultLanguage` is the device's locale code, "tr" or "en".
    SettingsModel(std::shared_ptr<IPrefs> prefs, std::string defaultLanguage);
    SettingsModel(const Pellacor::ServiceLocating::IServiceLocator& locator, std::string defaultLanguage);

    ReactiveProperty<bool> IsVibrationActive{true};
    bool IsChatActive = true;
    bool IsInvitationActive = true;
    bool IsFriendRequestActive = true;
    /// Set by each sign-in attempt; not stored.
    LoginType CurrentLoginType = LoginType::None;
    Event<> OnSoundChanged;
    Event<> OnLanguageChanged;

    bool IsSoundActive() const { return _isSoundActive; }
    void SetIsSoundActive(bool value);
    const std::string& LanguageCode() const { return _languageCode; }
    void SetLanguageCode(std::string value);

    Languages GetLanguage() const { return _languageCode == "tr" ? Languages::Turkish : Languages::English; }
    /// "c-1:v-0:f-1:s-0:i-1": chat, vibration, friend requests, sound, invitations.
    std::string GetConfig() const;
    std::string GetTermsOfServiceUrl() const { return LegalUrl("tos"); }
    std::string GetPrivacyPolicyUrl() const { return LegalUrl("pp"); }
    void SaveAsPrefs();

private:
    std::string LegalUrl(std::string_view type) const;

    std::shared_ptr<IPrefs> _prefs;
    bool _isSoundActive = true;
    std::string _languageCode;
};

} // namespace Quadrel::Core
