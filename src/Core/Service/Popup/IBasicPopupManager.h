#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Runtime/IDisposable.h"

namespace Quadrel::Core {

/// Shows the generic message popups. They stand outside every context's list of controllers and are all disposed
/// when the app switches context, or when `Dispose` is called.
class IBasicPopupManager : public IDisposable
{
public:
    /// With `disposeLastPopup`, the newest popup goes once the new one is shown.
    virtual void CreateBasicPopup(std::shared_ptr<BasicPopupModel> basicPopupModel, bool disposeLastPopup) = 0;
    /// The back key: presses the close of the newest popup whose close a finger could press now; false when none.
    virtual bool PressCloseButton() { return false; }
};

/// A message on top with one check button on the right that closes it; nothing without a manager.
inline void ShowCheckMessage(const std::shared_ptr<IBasicPopupManager>& popups, std::string message)
{
    if (!popups)
        return;
    popups->CreateBasicPopup(
        BasicPopupModel::Builder()
            .SetMessage(std::move(message))
            .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
            .WithOnTop()
            .Build(),
        false);
}

} // namespace Quadrel::Core
