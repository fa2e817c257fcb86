/*
 * Drives the time chest: it passes the state of the shared bonus model to the view and turns timer
 * and click events into model changes, messages and calls to the bonus manager. Initialize has to
 * run before LoadView, which gives the view the end position stored there. Start and Resume either
 * open the chest or run the timer, whose ticks are written back into the model. PassNextStage
 * starts the collect animation and keeps the prize, which OnFinishAnimation then announces.
 */
#include "Core/Controller/Concrete/TimeBonus/TimeBonusController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The model must not be null: it is used without a check, while the services may be absent.
TimeBonusController::TimeBonusController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                         Handle<IContext> context, std::shared_ptr<TimeBonusModel> model) :
    BaseController(serviceLocator, std::move(context)), _manager(serviceLocator->Get<ITimeBonusManager>()),
    _popups(serviceLocator->Get<IBasicPopupManager>()), _game(serviceLocator->Get<ActiveGameModel>()),
    _audio(serviceLocator->Get<IAudioController>()), _tracking(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>()), _infoBar(serviceLocator->Get<InfoBarModel>()), _model(std::move(model))
{
    ViewName = Core::ViewName::TimeBonus;
}

void TimeBonusController::Initialize(Platform::Vector3 endPosition, std::function<void()> onFinish)
{
    const TimeBonusModel& model = *_model;
    // The stage is checked against both ends of the list, and the prize found is used just for the
    // log. With three prizes, stages 0 to 2 log their prize, while -1 or 3 logs 0.
    const bool hasStage = model.CurrentStage >= 0 && model.CurrentStage < static_cast<int>(model.PrizeList.size());
    const std::int64_t prize = hasStage ? model.PrizeList[static_cast<std::size_t>(model.CurrentStage)] : 0;
    Log("Initialize", Runtime::Format("PassedTime: {0},", model.PassedTime) +
                          Runtime::Format(" RemainingTime: {0}, CurrentStage: {1}, CanClaim: {2}, Prize: {3}",
                                          model.RemainingTime, model.CurrentStage, model.CanClaim, prize));
    _onFinish = std::move(onFinish);
    _endPosition = endPosition;
}

Task<std::optional<ViewData>> TimeBonusController::LoadView()
{
    // Keeps the controller alive across the await, since its members are used afterwards.
    const auto pin = Self(this);
    // Above the table's HUD, whose chat button would otherwise lie over the open list of stages.
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<ITimeBonusView>(Core::ViewName::TimeBonus, ChestSortingOrder);
    _view = As<ITimeBonusView>(data.View.Lock());
    if (_view) {
        _view->Initialize(_model, _endPosition, Handle<ITimeBonusListener>(this),
                          _game ? _game->GameType : ActiveGameModel::GameMode::Default);
    }
    co_return data;
}

void TimeBonusController::OnViewLoaded()
{
    _view = ViewAs<ITimeBonusView>();
    // A bonus that can already be claimed when the view arrives shows an open chest straight away,
    // with no timer.
    if (_view && _model->CanClaim)
        _view->OpenChest();
}

void TimeBonusController::Start(int remainingTime)
{
    if (!_view)
        return;
    // Zero and negative times count as run out; a timer starts from 1 upwards.
    if (remainingTime < 1)
        _view->OpenChest();
    else
        _view->StartTimer(remainingTime);
}

void TimeBonusController::Resume()
{
    // OnTick keeps this value current, so the timer goes on from the last tick: paused at 42, it
    // starts again with 42.
    Start(_model->RemainingTime);
}

void TimeBonusController::Pause()
{
    if (_view)
        _view->PauseTimer();
}

void TimeBonusController::OnTick(int remaining, int interval)
{
    // The remaining time is replaced, while the passed time adds up: with 10 passed, a tick of 45
    // remaining and interval 5 leaves 45 and 15.
    _model->RemainingTime = remaining;
    _model->PassedTime += interval;
    if (_view)
        _view->Tick(remaining);
}

void TimeBonusController::OnTimerCompleted()
{
    Log("OnTimerCompleted",
        Runtime::Format("Timer has finished. CurrentStage: {0}, ", _model->CurrentStage) +
            Runtime::Format("PassedTime: {0}, RemainingTime: {1}", _model->PassedTime, _model->RemainingTime));
    // Set to zero before the chest opens, so that a click on it finds no time remaining and goes
    // to the manager.
    _model->PassedTime = 0;
    _model->RemainingTime = 0;
    if (_view)
        _view->OpenChest();
}

// Tracks each click, then chooses by the model's state. With no time remaining the manager handles
// the click, even if the cool-down flag is set. During a cool-down the player is told that the
// bonus is not active and the stage list closes. Otherwise the info bar names the coming reward,
// or stays silent when that is zero.
void TimeBonusController::OnClick()
{
    if (_tracking) {
        _tracking->Track({.Counter = "click",
                          .Kingdom = _game ? _game->SourceValue : std::string(),
                          .Phylum = "time_chest",
                          .Genus = _user ? _user->Genus() : std::string()});
    }
    if (_model->RemainingTime < 1) {
        if (_manager)
            _manager->OnClick();
    } else if (_model->IsCoolDown) {
        if (_infoBar)
            _infoBar->AddMessage(Util::Localized("time_bonus_not_active"));
        if (_view)
            _view->CloseChestList();
    } else if (_model->Reward > 0 && _infoBar) {
        _infoBar->AddMessage(Util::ChipFormat(_model->Reward) + Util::Localized("time_bonus_info_message"));
    }
}

void TimeBonusController::PassNextStage(int nextStage, std::int64_t prize)
{
    // Cleared first, so that a view loaded again after this does not open the chest for a bonus
    // already taken.
    _model->CanClaim = false;
    if (prize > 0 && _audio)
        _audio->PlaySfx(AudioClipType::BonusCollect, 1, 0);
    if (_view)
        _view->PassNextPhase(prize, nextStage);
    _prize = prize;
    Log("PassNextStage", Runtime::Format("CurrentStage: {0}, ", nextStage) +
                             Runtime::Format("RemainingTime: {0}, Prize: {1}", _model->RemainingTime, prize));
}

// The finish callback runs whatever the prize was, and before the popup is created; the popup
// appears only for a prize above zero.
void TimeBonusController::OnFinishAnimation()
{
    if (_onFinish)
        _onFinish();
    if (_prize > 0 && _popups) {
        _popups->CreateBasicPopup(
            BasicPopupModel::Builder()
                .SetMessage(Util::LocalizedFormat("time_bonus_alert", _prize))
                .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                .Build(),
            false);
    }
}

void TimeBonusController::Log(std::string_view step, const std::string& message) const
{
    Logger::Info("TimeBonusController.{0}: {1}", step, message);
}

} // namespace Quadrel::Core
