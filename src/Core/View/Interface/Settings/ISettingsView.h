#pragma once

#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Settings/ISettingsListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

class SettingsModel;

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
