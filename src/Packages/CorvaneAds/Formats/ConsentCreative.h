#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// Whether a loaded full-screen ad is the consent-management creative, whose display opens the consent dialog.
bool IsConsentCreative(const std::optional<std::string>& creativeType);

/// Opens the consent dialog's first layer in place of the creative; `onDismissed` follows it, also when the dialog
/// refused to open (its text is then logged as a warning behind `warningPrefix`).
void ShowConsentCreative(const std::string& warningPrefix, std::function<void()> onDismissed);

} // namespace Corvane::Ads
