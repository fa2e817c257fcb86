#pragma once

#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimatorHost.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Core/Utils/Events/PriorityEventExecutor.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class IRequestService;
class IRoomsService;
class IVipService;
class UserModel;

/// The queue of currency fly-ins, with the VIP points gathered from the VIP service's progress until an animator has
/// shown them. One burst shares one task; the server is asked for fresh chips, rooms and room cards after each.
class CurrencyAnimationService final : public ICurrencyAnimationService,
                                       public ICurrencyAnimatorHost,
                                       public IDisposable
{
public:
    /// Runs after every other queued step.
    static constexpr int LevelUpPriority = 2147483647;

    explicit CurrencyAnimationService(const Pellacor::ServiceLocating::IServiceLocator& locator);
    CurrencyAnimationService(std::shared_ptr<IVipService> vip, std::shared_ptr<IRequestService> requests,
                             std::shared_ptr<IRoomsService> rooms);
    ~CurrencyAnimationService() override;

    void SetAnimator(std::shared_ptr<ICurrencyAnimator> animator) override;
    void RemoveAnimator(const ICurrencyAnimator& animator) override;
    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override;
    Task<> CurrentAnimationsTask() const override;
    void Dispose() override;

    std::int64_t PendingVipPoints() const { return _vipPointDelta; }

private:
    void Subscribe();
    void Queue(std::function<Task<>()> step, int priority);
    Task<> PlayVipStep();
    void OnUserProgress(UserVipInfo vipInfo, bool isLevelUp, std::optional<VipProgress> prev,
                        std::optional<VipProgress> current);
    void OnAnimationsCompleted();

    std::shared_ptr<IVipService> _vip;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IRoomsService> _rooms;
    std::shared_ptr<ICurrencyAnimator> _animator;
    std::optional<TaskCompletionSource<>> _tcs;
    std::shared_ptr<PriorityEventExecutor> _eventExecutor = New<PriorityEventExecutor>();
    std::int64_t _vipPointDelta = 0;
    UserVipInfo _userVipInfo;
    std::optional<VipProgress> _prevProgress;
    std::optional<VipProgress> _currentProgress;
    bool _isLevelUp = false;
    /// The VIP progress and the end of the queued animations, until disposed.
    Runtime::Subscriptions _listeners;
};

} // namespace Quadrel::Core
