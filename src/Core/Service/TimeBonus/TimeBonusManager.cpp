/*
 * Moves server data, claim answers and table events into one shared TimeBonusModel and the chest
 * controller of the current table. A claim goes out through OnClick, comes back through Claim into
 * the model, and the model's OnClaim event then leads to OnClaimed, which moves the chest on. Game
 * states, seating and connection drops decide when the countdown runs. _isAlreadyStarted tells a
 * first start from a resume, and _lastDatetime lets CreateTimeBonus charge a cool-down for time
 * spent away.
 */
#include "Core/Service/TimeBonus/TimeBonusManager.h"

#include "Core/Controller/IController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/TimeBonus/TimeBonusModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/TimeBonus/ITimeBonusController.h"
#include "Core/Service/TimeBonus/TimeBonusNotificationCenter.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

// The game model must be present, since its events are subscribed to here. The remote layer, the
// notifications and the factory may be missing and are checked where they are used.
TimeBonusManager::TimeBonusManager(Services services, ControllerFactory makeController) :
    _requests(std::move(services.Requests)), _game(std::move(services.Game)), _user(std::move(services.User)),
    _remoteLayer(std::move(services.RemoteLayer)), _notifications(std::move(services.Notifications)),
    _makeController(std::move(makeController)), _model(std::make_shared<TimeBonusModel>())
{
    _listeners.Add(_model->OnClaim, this, &TimeBonusManager::OnClaimed);
    _listeners.Add(_game->OnPlayerJoined, this, &TimeBonusManager::OnPlayerJoined);
    _listeners.Add(_game->OnMoveSpectatorToPlayer, this, &TimeBonusManager::OnSpectatorSeated);
    _listeners.Add(_game->OnReturnToRoom, this, &TimeBonusManager::OnReturnToRoom);
}

TimeBonusManager::~TimeBonusManager() = default;

Task<> TimeBonusManager::CreateTimeBonus(Handle<IContext> context, Platform::Vector3 position,
                                         std::function<void()> onFinish)
{
    // Keeps the manager alive while the coroutine waits for the chest to show.
    const auto pin = Self(this);
    Log("CreateTimeBonus", "");
    // Without phases there is nothing to count or claim.
    if (_model->TimeList.empty() || !_makeController)
        co_return;
    TimeBonusModel& model = *_model;
    if (model.IsCoolDown && _lastDatetime != Runtime::DateTime::MinValue()) {
        // Time spent away from the tables counts against the cool-down.
        const auto away =
            static_cast<std::int32_t>(std::max<double>((Runtime::DateTime::Now() - _lastDatetime).TotalSeconds(), 0));
        // Taken before RemainingTime changes and capped by it, so that passed and remaining time
        // keep their sum. With 100 left and 20 passed, 40 seconds away give 60 and 60; 150 seconds
        // away give 0 and 120.
        const std::int32_t taken = std::min(away, model.RemainingTime);
        model.RemainingTime = std::max(model.RemainingTime - away, 0);
        model.PassedTime += taken;
    }
    // Game states must not reach the new chest before it is initialized and shown; the
    // subscription is made again at the end.
    _gameState.Clear();
    _controller = _makeController(_model, std::move(context));
    if (!_controller)
        co_return;
    _controller->Initialize(position, std::move(onFinish));
    // A spectator's chest is built but stays unshown until OnPlayerJoined or OnSpectatorSeated
    // shows it.
    if (!IsSpectator()) {
        const auto controller = _controller;
        if (const auto shown = As<IController>(controller))
            co_await shown->Show();
        // The table may have been left, or another chest built, during the wait. This call must
        // then neither start that countdown nor subscribe a second time.
        if (controller != _controller)
            co_return;
        OnGameStart();
    }
    _game->GameState.Subscribe(_gameState, this, &TimeBonusManager::OnGameStateChanged, true);
}

void TimeBonusManager::DestroyView()
{
    // Read before the controller is reset. A call without a chest leaves the earlier time of
    // leaving untouched.
    const bool hadChest = _controller != nullptr;
    // Comes before the disposal, as it still pauses the controller. It also clears the started
    // flag, so that the next table's chest begins with Start.
    Stop();
    _gameState.Clear();
    if (const auto controller = As<IController>(_controller))
        controller->Dispose();
    _controller.reset();
    // The cool-down goes on away from the table, so the next table counts from here.
    if (hadChest)
        _lastDatetime = Runtime::DateTime::Now();
}

void TimeBonusManager::OnClick()
{
    Log("OnClick", Runtime::Format("Request for claiming TimeBonus[{0}]", _model->CurrentStage));
    // Only sends the request; the model does not change until the answer arrives through Claim.
    _requests->SendTimeBonus();
}

void TimeBonusManager::SetParticleTargetPosition(Platform::Vector3 position)
{
    if (_controller)
        _controller->SetTargetPosition(position);
}

void TimeBonusManager::SetTimeBonusData(std::vector<TimeBonusPhase> phases, int remaining, std::int64_t reward,
                                        bool isCoolDown)
{
    // The new remaining time is counted from now. An older time of leaving would make
    // CreateTimeBonus subtract seconds that do not belong to it.
    _lastDatetime = Runtime::DateTime::MinValue();
    if (_notifications)
        _notifications->ClearNotification();
    _model->SetData(phases, remaining, reward, isCoolDown);
    if (isCoolDown && _notifications)
        _notifications->SetNotification(remaining);
}

void TimeBonusManager::SetCoolDown()
{
    _model->SetCoolDown();
}

void TimeBonusManager::Claim(std::int64_t chips, bool isCoolDown, int remaining)
{
    _model->Claim(chips, isCoolDown, remaining);
}

void TimeBonusManager::HideView()
{
    if (const auto controller = As<IController>(_controller))
        static_cast<void>(controller->Hide());
}

void TimeBonusManager::Clear()
{
    // The chest was the signed-out account's: the next sign-in brings its own, and one without any has none.
    _model->SetData({}, 0, 0, false);
    _model->Clear();
    _lastDatetime = Runtime::DateTime::MinValue();
}

void TimeBonusManager::OnClaimed(std::int64_t chips)
{
    Log("OnClaim", Runtime::Format("Request for claimed TimeBonus[{0}], Prize: {1}", _model->CurrentStage, chips));
    // The order matters: Stop ends the old phase's countdown, the controller then passes to the
    // next stage, and Start counts the model's new RemainingTime.
    Stop();
    if (_controller)
        _controller->PassNextStage(_model->CurrentStage, chips);
    Start();
    // Pausing leaves _isAlreadyStarted set, so the next OnGameStart resumes this phase.
    if (IsSpectator() || !_game->IsGameActive)
        Pause();
}

void TimeBonusManager::OnGameStart()
{
    if (_game->GameType == ActiveGameModel::GameMode::Vedozo)
        return;
    const TimeBonusModel& model = *_model;
    // Nothing counts while a prize waits to be claimed. Between hands only a cool-down runs; an
    // ordinary phase waits for a hand.
    if (!model.CanClaim && (_game->IsGameActive || model.IsCoolDown) && !IsSpectator()) {
        if (_isAlreadyStarted)
            Resume();
        else
            Start();
    }
}

void TimeBonusManager::OnGameStateChanged(const ActiveGameModel::State& state)
{
    // States other than these two leave the countdown as it is, and a cool-down goes on through
    // the end of a hand.
    if (state == ActiveGameModel::State::Playing)
        OnGameStart();
    else if (state == ActiveGameModel::State::Ending && !IsSpectator() && !_model->IsCoolDown)
        Pause();
}

void TimeBonusManager::OnPlayerJoined(const TablePlayerPtr& player)
{
    // The event also comes for other players, so only the user's own seat, and not as a spectator,
    // goes further.
    if (!player || player->IsSpectator() || player->UserIdText() != _user->UserId.value_or(""))
        return;
    // The check for an empty list keeps a repeated join from subscribing twice; OnReturnToRoom
    // empties it again.
    if (_remoteLayer && _drops.Empty())
        _drops.Add(_remoteLayer->OnDisconnected(), this, &TimeBonusManager::OnDisconnected);
    ShowController();
}

void TimeBonusManager::OnSpectatorSeated()
{
    ShowController();
}

void TimeBonusManager::OnDisconnected()
{
    if (_isAlreadyStarted)
        Pause();
}

void TimeBonusManager::OnReturnToRoom()
{
    _lastDatetime = Runtime::DateTime::Now();
    _drops.Clear();
    if (_isAlreadyStarted)
        Pause();
}

void TimeBonusManager::Start()
{
    Log("Start", StateText("Timer has started. ") + Runtime::Format("RemainingTime: {0}", _model->RemainingTime));
    _isAlreadyStarted = true;
    if (_controller)
        _controller->Start(_model->RemainingTime);
}

// Starts the controller again from the model's RemainingTime instead of calling the controller's
// own Resume, so the model decides what is left.
void TimeBonusManager::Resume()
{
    Log("Resume", StateText("Timer has resumed. "));
    if (_controller)
        _controller->Start(_model->RemainingTime);
}

void TimeBonusManager::Pause()
{
    Log("Pause", StateText("Timer has paused. "));
    if (_controller)
        _controller->Pause();
}

// Differs from Pause only in clearing the flag: after Stop, OnGameStart calls Start, after Pause
// it calls Resume.
void TimeBonusManager::Stop()
{
    Log("Stop", StateText("Timer has stopped. "));
    _isAlreadyStarted = false;
    if (_controller)
        _controller->Pause();
}

void TimeBonusManager::ShowController()
{
    if (const auto controller = As<IController>(_controller))
        static_cast<void>(controller->Show());
}

std::string TimeBonusManager::StateText(std::string_view lead) const
{
    const std::string head = Runtime::Format("{0}CurrentStage: {1}, ", lead, _model->CurrentStage);
    // Start adds the remaining time to its message itself. This test depends on the wording of its
    // lead, so the two must change together.
    if (lead.starts_with("Timer has started"))
        return head;
    return head + Runtime::Format("PassedTime: {0}, RemainingTime: {1}", _model->PassedTime, _model->RemainingTime);
}

void TimeBonusManager::Log(std::string_view step, const std::string& message) const
{
    Logger::Info("TimeBonusManager.{0}: {1}", step, message);
}

} // namespace Quadrel::Core
