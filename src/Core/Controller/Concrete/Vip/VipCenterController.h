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

class ILocalTrackingService;
class IVipService;

/// The VIP center: shows the grades and the player's standing as the VIP service holds them, and never fetches. It
/// opens only when the service knows the player's standing, level and the whole ladder.
class VipCenterController final : public DisposableBaseController<>,
                                  public IVipCenterController,
                                  public IVipCenterListener,
                                  public IBackButtonClickable
{
public:
    VipCenterController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    bool IsPreconditionsSatisfied() const override;
    Task<bool> ViewLoadedTask() override;

    void OnCloseButtonPressed() override;
    void OnFaqButtonPressed() override;
    void OnAndroidBack() override { OnCloseButtonPressed(); }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    TaskCompletionSource<bool>& ViewLoadedSource() const;

    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    // Kept by the precondition, which the context asks before each opening.
    mutable std::optional<UserVipInfo> _userVipInfo;
    mutable std::optional<VipProgress> _currentProgress;
    mutable VipLevelList _allLevels;
    mutable std::optional<VipLevel> _currentLevel;
    mutable std::optional<VipLevel> _nextLevel;
    mutable std::optional<TaskCompletionSource<bool>> _viewLoadedTask;
};

} // namespace Quadrel::Core
