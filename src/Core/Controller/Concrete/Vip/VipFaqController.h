/*
 * Declares the questions page, which keeps the grades and the player's standing between the
 * opening check and the loading of its view.
 */
#pragma once

#include "Core/Controller/Concrete/Vip/IVipCenterController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Vip/IVipCenterListener.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Core/View/Interface/Vip/IVipFaqListener.h"
#include "Core/View/Interface/Vip/IVipFaqView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

// Only a shared pointer to the service is kept, so its full definition stays in the source file.
class IVipService;

/// The VIP questions over the VIP center: one panel for each grade.
class VipFaqController final : public DisposableBaseController<>,
                               public IVipFaqController,
                               public IVipFaqListener,
                               public IBackButtonClickable
{
public:
    VipFaqController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }
    // Besides answering yes or no, this fills the two mutable members below, so it has to run
    // before LoadView.
    bool IsPreconditionsSatisfied() const override;

    void OnCloseButtonPressed() override;
    // The Android back key takes the same path as the close button.
    void OnAndroidBack() override { OnCloseButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    std::shared_ptr<IVipService> _vipService;
    // Copied from the service by the precondition; mutable because that method is const.
    mutable VipLevelList _vipLevels;
    mutable std::optional<UserVipInfo> _userVipInfo;
};

} // namespace Quadrel::Core
