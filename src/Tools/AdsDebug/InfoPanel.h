#pragma once

#include "Platform/Scene/Component.h"
#include "Tools/AdsDebug/PanelLooks.h"

#include <string>

namespace Platform {
class PlayerPreferences;
}

namespace Corvane::Ads::DebugMenu {

/// The player preferences of the engine, or none on a host that keeps none.
Platform::PlayerPreferences* Preferences();

/// A panel of the menu that is not tied to a slot: its looks are shown exactly while it is enabled.
class InfoPanel : public Platform::Component
{
public:
    explicit InfoPanel(QQuickItem* looks) : _looks(looks) {}

    const PanelLooks& Looks() const { return _looks; }
    bool IsShown() const;
    void SetShown(bool shown);
    /// Hides the panel.
    virtual void OnClose() { SetShown(false); }

protected:
    /// Shows `message` on the menu's toast banner for three seconds, when the menu has one.
    static void Toast(const std::string& message);
    /// Stores the preferences; a failure is only logged.
    static void Save(Platform::PlayerPreferences& prefs);
    static std::string TrueOrFalse(bool value);

    void OnEnable() override;
    void OnDisable() override;

    PanelLooks _looks;
};

} // namespace Corvane::Ads::DebugMenu
