#pragma once

#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;

/// Shows why a purchase was refused, in a popup above the others with a single close button on the chosen side.
void ShowPurchaseRefusal(const std::shared_ptr<IBasicPopupManager>& popups, const std::string& message, bool onTheLeft);

} // namespace Quadrel::Core
