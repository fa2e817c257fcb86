#pragma once

#include <string>

// What the placement panels share.

namespace Corvane::Ads::DebugMenu {

/// The device's model in lower case, as the panels show it.
std::string DeviceModel();
/// The screen is wider than tall.
bool IsInLandscape();
/// Shows `message` as the menu's toast.
void PanelToast(const std::string& message);

} // namespace Corvane::Ads::DebugMenu
