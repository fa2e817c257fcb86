#pragma once

#include "Core/Controller/Concrete/Vip/IVipLevelUpController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/View/Interface/Vip/IVipLevelUpListener.h"
#include "Core/View/Interface/Vip/IVipLevelUpView.h"
#include "Runtime/Handle.h"

#include <optional>

namespace Quadrel::Core {

/// The popup that celebrates a new VIP grade: its name and advantages, with the top bar's badge shown large on it
/// until the popup closes and flies it home. Drawn over the screen below, which stays on.
class VipLevelUpController final : public DisposableBaseController<VipLevelUpControllerData>,
                                   public IVipLevelUpController,
                                   public IVipLevelUpListener
{
public:
    VipLevelUpController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsPreconditionsSatisfied() const override;
    /// Completes with true once the view is loaded; cancelled when the popup refuses to open.
    Task<bool> ViewLoadedTask();
    void SetHudVip3dIcon(const std::shared_ptr<IVip3dObject>& hudBadge) override;
    void OnCloseAnimationFinished() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    TaskCompletionSource<bool>& ViewLoadedSource() const;

    mutable std::optional<TaskCompletionSource<bool>> _viewLoadedTcs;
    mutable UserVipInfo _userVipInfo;
    mutable VipLevel _vipLevel;
};

} // namespace Quadrel::Core
