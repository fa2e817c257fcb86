#pragma once

#include "Core/Controller/Concrete/LevelUp/ILevelUpController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/LevelUp/ILevelUpListener.h"
#include "Core/View/Interface/LevelUp/ILevelUpView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IAudioController;
class IVipService;
class UserModel;

/// The level-up popup, at a table or in the lobby. It opens only with its data and the player's VIP data; its task
/// completes on collect and is cancelled when the popup is refused or closes without a collect.
class LevelUpController final : public DisposableBaseController<LevelUpControllerData>,
                                public ILevelUpController,
                                public ILevelUpListener
{
public:
    LevelUpController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsPreconditionsSatisfied() const override;
    Task<bool> ControllerTask() override;
    const std::optional<LevelUpControllerData>& LevelUpData() const override { return _levelUpData; }
    void OnClaim() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    /// Ends the pending task, cancelled, and forgets it.
    void CancelTask() const;

    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<IVipService> _vip;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ILevelUpView> _view;
    // Written by the precondition test, which the context asks through a const reference.
    mutable std::optional<TaskCompletionSource<bool>> _controllerTcs;
    mutable std::optional<UserVipInfo> _userVipInfo;
    mutable std::optional<VipLevel> _vipLevel;
    mutable std::optional<LevelUpControllerData> _levelUpData;
};

} // namespace Quadrel::Core
