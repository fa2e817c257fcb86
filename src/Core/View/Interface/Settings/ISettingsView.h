#pragma once

#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

class SettingsModel;

class ISettingsListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
    virtual void OnTosButtonPressed() = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
    virtual void OnLogoutButtonPressed() = 0;
    /// The position of the chosen language in the list that `FillView` gave.
    virtual void OnLanguageButtonPressed(int index) = 0;
    virtual void ChangeVolume(bool on) = 0;
    virtual void ChangeVibration(bool on) = 0;
    virtual void ChangeChat(bool on) = 0;
    virtual void ChangeFriendRequest(bool on) = 0;
    virtual void ChangeInvite(bool on) = 0;
    virtual void OnFeedbackButtonPressed() = 0;
    virtual void OnDataRequestButtonPressed() = 0;
    virtual void OnCcpaButtonPressed() = 0;
    virtual void OnCmpConsentSettingsButtonPressed() = 0;
    virtual void OnDeleteAccountButtonPressed() = 0;
    virtual void OnAllowNotificationPressed() = 0;
};

/// The settings screen: five switches, the languages, the legal pages, the privacy tools (data request, California
/// opt-out, advertising consent, account deletion), the notification permission, sign-out and the player's id and the
/// version.
class ISettingsView : public virtual IView
{
public:
    /// Lets the switches report their changes; until then (and after a hide) they report nothing.
    virtual void InitializeSwitchActions() = 0;
    /// Sets the switches from the model without reporting them, and the languages by their display names.
    virtual void FillView(const SettingsModel& model, const std::vector<std::string>& languages, int selected) = 0;
    virtual void ConfigureBadges(bool ppUpdated, bool tosUpdated) = 0;
    virtual void SetListener(Handle<ISettingsListener> listener) = 0;
    virtual void SetInfo(std::int64_t vyid, const std::string& version) = 0;
    virtual void SetLogoutButtonActive(bool isActive) = 0;
    /// Hidden for `None`; otherwise shown as the opt-out.
    virtual void SetCcpaButtonStatus(CcpaState state) = 0;
    virtual void SetCmpButtonState(bool shouldShow) = 0;
    virtual void SetAllowNotificationButtonActive(bool isActive) = 0;
};

} // namespace Quadrel::Core
