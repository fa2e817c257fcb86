/*
 * Carries input from the settings screen to its handler, which ISettingsView takes through
 * SetListener. Button presses arrive as plain notifications, while the language call and the
 * switch calls bring the chosen value with them.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ISettingsListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
    virtual void OnTosButtonPressed() = 0;
    virtual void OnPrivacyPolicyButtonPressed() = 0;
    virtual void OnLogoutButtonPressed() = 0;
    /// The position of the chosen language in the list that `FillView` gave.
    virtual void OnLanguageButtonPressed(int index) = 0;
    // By the view's contract, switch changes are reported only after InitializeSwitchActions and
    // not after a hide, so FillView can set the switches without calling back here.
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

} // namespace Quadrel::Core
