/*
 * Builds and shows the refusal popup for failed purchase steps, doing nothing when there is no
 * popup manager.
 */
#include "Core/Service/Store/ShowPurchaseRefusal.h"

#include "Core/Model/BasicPopupModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"

namespace Quadrel::Core {

void ShowPurchaseRefusal(const std::shared_ptr<IBasicPopupManager>& popups, const std::string& message, bool onTheLeft)
{
    if (!popups)
        return;
    auto builder = BasicPopupModel::Builder();
    builder.SetMessage(message).WithOnTop();
    // One button serves both sides; it also disposes of the popup, so closing needs no handler
    // here.
    const BasicPopupButton close{.Type = PopupButtonType::Close, .IsDisposableOnAction = true};
    if (onTheLeft)
        builder.SetLeftButton(close);
    else
        builder.SetRightButton(close);
    popups->CreateBasicPopup(builder.Build(), false);
}

} // namespace Quadrel::Core
