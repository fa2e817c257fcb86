/*
 * Queues currency animations as prioritised steps and plays them through whichever animator is set
 * when each step runs. VIP progress is stored as it arrives and stays pending until an animator
 * reports it shown; setting an animator queues it again. Plays requested before the queue runs
 * empty share one task, which completes at that point, just before fresh server data is requested.
 */
#include "Core/Service/CurrencyAnimation/CurrencyAnimationService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Events/AsyncMethodCallEvent.h"

namespace Quadrel::Core {

CurrencyAnimationService::CurrencyAnimationService(const Pellacor::ServiceLocating::IServiceLocator& locator) :
    CurrencyAnimationService(locator.Get<IVipService>(), locator.Get<IRequestService>(), locator.Get<IRoomsService>())
{}

CurrencyAnimationService::CurrencyAnimationService(std::shared_ptr<IVipService> vip,
                                                   std::shared_ptr<IRequestService> requests,
                                                   std::shared_ptr<IRoomsService> rooms) :
    _vip(std::move(vip)), _requests(std::move(requests)), _rooms(std::move(rooms))
{
    Subscribe();
}

CurrencyAnimationService::~CurrencyAnimationService() = default;

void CurrencyAnimationService::Subscribe()
{
    if (_vip)
        _listeners.Add(_vip->OnUserProgress(), this, &CurrencyAnimationService::OnUserProgress);
    _listeners.Add(_eventExecutor->OnQueueEmpty, this, &CurrencyAnimationService::OnAnimationsCompleted);
}

void CurrencyAnimationService::Dispose()
{
    // Unsubscribing first means that nothing raised while the queue is cleared can reach
    // `OnAnimationsCompleted` and send requests.
    _listeners.Clear();
    _eventExecutor->ClearQueue();
    _animator.reset();
}

void CurrencyAnimationService::SetAnimator(std::shared_ptr<ICurrencyAnimator> animator)
{
    _animator = std::move(animator);
    // Points gained while no animator could show them are still held here, so the new one gets
    // them at once.
    if (_vipPointDelta > 0)
        PlayCurrencyAnimation(Currency::Vip, _vipPointDelta).Forget();
}

void CurrencyAnimationService::RemoveAnimator(const ICurrencyAnimator& animator)
{
    // Compared by identity, so an old animator that signs off late does not remove its
    // replacement.
    if (_animator.get() == &animator)
        _animator.reset();
}

Task<> CurrencyAnimationService::PlayCurrencyAnimation(Currency currency, std::int64_t amount)
{
    if (!_tcs || _tcs->GetTask().IsCompleted())
        _tcs.emplace();
    // Taken before queuing, because `OnAnimationsCompleted` empties `_tcs` and could run inside
    // `Queue` if the steps finish at once.
    const Task<> burst = _tcs->GetTask();
    if (currency == Currency::Vip) {
        // Read before queuing: an animator that answers at once would clear it inside the call.
        const bool levelUp = _isLevelUp;
        // The VIP step ignores `amount` and reads the stored points and progress when it runs.
        Queue([this] { return PlayVipStep(); }, 0);
        if (levelUp)
            Queue(
                [this]() -> Task<> {
                    if (!_animator)
                        return {};
                    // The result is dropped, since no pending state depends on whether the
                    // level-up was shown.
                    return _animator->ShowVipLevelUpAnimation(_userVipInfo).Callback([](const Task<bool>&) {});
                },
                LevelUpPriority);
    } else {
        Queue([this, currency,
               amount] { return _animator ? _animator->PlayCurrencyAnimation(currency, amount) : Task<>(); },
              0);
    }
    return burst;
}

void CurrencyAnimationService::Queue(std::function<Task<>()> step, int priority)
{
    // A step that runs after the service has gone plays nothing.
    _eventExecutor->Enqueue(New<AsyncMethodCallEvent<>>([lifetime = Watch(), step = std::move(step)]() -> Task<> {
                                const auto pin = lifetime.lock();
                                return pin ? step() : Task<>();
                            }),
                            priority, true);
}

Task<> CurrencyAnimationService::PlayVipStep()
{
    // The pin taken in `Queue` ends once this call returns its task, so the coroutine holds its
    // own across the await.
    const auto pin = Self(this);
    if (!_animator)
        co_return;
    const bool shown =
        co_await _animator->PlayVipAnimation(_currentProgress, _prevProgress, _userVipInfo, _vipPointDelta);
    // Everything stays pending when nothing was shown: with 50 points waiting, a later
    // `SetAnimator` queues those 50 again.
    if (!shown)
        co_return;
    _vipPointDelta = 0;
    _isLevelUp = false;
    _prevProgress.reset();
    _currentProgress.reset();
}

void CurrencyAnimationService::OnUserProgress(UserVipInfo vipInfo, bool isLevelUp, std::optional<VipProgress> prev,
                                              std::optional<VipProgress> current)
{
    // Only ever set here, so a later event without a level-up cannot erase one still waiting to be
    // shown.
    if (isLevelUp)
        _isLevelUp = true;
    // The VIP service's consumable points are a running total of what the bar has not shown yet: take it as it
    // stands, adding it up would count earlier additions twice.
    _vipPointDelta = _vip ? _vip->ConsumablePoint() : 0;
    // The oldest unshown start is kept while the end moves on: progress from 10 to 20 and then 20
    // to 35 plays as 10 to 35.
    if (!_prevProgress)
        _prevProgress = prev;
    _userVipInfo = vipInfo;
    _currentProgress = current;
    if (_vipPointDelta >= 1) {
        Logger::Info("CurrencyAnimationService.OnPostPurchase: new vip amount: {0}", _vipPointDelta);
        PlayCurrencyAnimation(Currency::Vip, _vipPointDelta).Forget();
    }
}

Task<> CurrencyAnimationService::CurrentAnimationsTask() const
{
    if (_tcs)
        return _tcs->GetTask();
    return Task<>::Completed();
}

void CurrencyAnimationService::OnAnimationsCompleted()
{
    Logger::Info("CurrencyAnimationService.OnAnimationsCompleted");
    // Emptied before completing, so a continuation that queues a new animation gets a fresh source
    // that is not wiped afterwards.
    if (const auto tcs = std::exchange(_tcs, std::nullopt))
        tcs->TrySetResult();
    if (_requests) {
        _requests->SendGetChips();
        _requests->SendGetRooms();
    }
    if (_rooms)
        _rooms->RequestRoomCardInfo(true).Forget();
}

} // namespace Quadrel::Core
