/*
 * Opens the level-up popup and reports its outcome through a task. The precondition test copies
 * the open data and VIP state into fields and readies the task source, and the view is filled from
 * those copies when it loads. A claim completes the task with true; a refusal or an unload cancels
 * it. Each of these endings empties _controllerTcs, so a later opening gets a new task.
 */
#include "Core/Controller/Concrete/LevelUp/LevelUpController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

std::optional<Task<bool>> OpenLevelUpPopup(IContext& context, LevelUpControllerData data)
{
    const auto popup = context.Open<ILevelUpController>(std::move(data));
    if (!popup)
        return std::nullopt;
    return popup->ControllerTask();
}

LevelUpController::LevelUpController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _audio(serviceLocator->Get<IAudioController>()),
    _vip(serviceLocator->Get<IVipService>()), _user(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::LevelUp;
}

// Repeated calls before the end share one source, so whoever asks first, the opener or the
// precondition test, waits on the same outcome.
Task<bool> LevelUpController::ControllerTask()
{
    if (!_controllerTcs)
        _controllerTcs.emplace();
    return _controllerTcs->GetTask();
}

void LevelUpController::CancelTask() const
{
    // The field is emptied before the waiters are told, so code resumed by the cancellation that
    // asks for a task gets a new one. With no source pending this does nothing.
    if (const auto tcs = std::exchange(_controllerTcs, std::nullopt))
        tcs->TrySetCanceled();
}

bool LevelUpController::IsPreconditionsSatisfied() const
{
    if (!ControllerOpenData) {
        Logger::Info("LevelUpController.IsPreconditionsSatisfied:: Controller data is null");
        CancelTask();
        return false;
    }
    auto vipInfo = _vip ? _vip->GetCurrentVipInfo() : std::nullopt;
    auto vipLevel = _vip ? _vip->GetCurrentLevel() : std::nullopt;
    if (!vipInfo || !vipLevel) {
        Logger::Info("LevelUpController.IsPreconditionsSatisfied::{0}:{1}", !vipInfo, !vipLevel);
        // Whoever waits for this popup goes on: it will not open.
        CancelTask();
        return false;
    }
    // Copied only after every check has passed, so a refused opening leaves the earlier values as
    // they were.
    _userVipInfo = vipInfo;
    _vipLevel = vipLevel;
    _levelUpData = ControllerOpenData;
    if (!_controllerTcs)
        _controllerTcs.emplace();
    return true;
}

Task<std::optional<ViewData>> LevelUpController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ILevelUpView>(Core::ViewName::LevelUp);
    if (const auto view = As<ILevelUpView>(data.View.Lock()))
        view->SetListener(Handle<ILevelUpListener>(this));
    co_return data;
}

void LevelUpController::OnViewLoaded()
{
    _view = ViewAs<ILevelUpView>();
    if (!_view || !_levelUpData)
        return;
    if (_audio)
        _audio->PlaySfx(AudioClipType::LevelUp, 1.0F, 0);
    _view->ShowLevelUp(_levelUpData->UserName, _levelUpData->PrevLevel, _levelUpData->NewLevel, _levelUpData->Prize);
    if (_userVipInfo && _vipLevel)
        _view->SetVip(_userVipInfo->Level, *_vipLevel);
}

void LevelUpController::OnViewUnloadStarted()
{
    // Closed without a collect: the opener stops waiting.
    CancelTask();
    _view.reset();
}

void LevelUpController::OnClaim()
{
    const auto pin = Self(this);
    if (_user && _levelUpData)
        _user->SetChips(_user->Chips() - _levelUpData->Prize);
    // Must come before the close below: unloading the view calls CancelTask, which would cancel a
    // source still in the field. Taken out here, it finds none and the result stays true.
    if (const auto tcs = std::exchange(_controllerTcs, std::nullopt))
        tcs->TrySetResult(true);
    if (const auto context = Context.Lock())
        context->Close<ILevelUpController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
