#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"

#include <memory>
#include <vector>

namespace Quadrel::Core::Testing {

/// Keeps the message popups asked for, so that a test can read them and press their buttons.
class KeptPopups final : public IBasicPopupManager
{
public:
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel> model, bool) override { Popups.push_back(std::move(model)); }
    void Dispose() override { ++Disposes; }

    /// Runs the right button's action of the newest popup.
    void PressRight() const
    {
        if (!Popups.empty() && Popups.back()->RightButton && Popups.back()->RightButton->ButtonAction)
            Popups.back()->RightButton->ButtonAction();
    }

    std::vector<std::shared_ptr<BasicPopupModel>> Popups;
    /// How often every popup was closed.
    int Disposes = 0;
};

} // namespace Quadrel::Core::Testing
