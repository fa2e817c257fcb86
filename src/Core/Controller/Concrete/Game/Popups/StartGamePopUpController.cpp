/*
 * Shows the line and buttons that fit the table before a hand starts: wait for players, wait for
 * the owner, start, count down, or about to start. The state is not stored; CurrentState works it
 * out from ActiveGameModel together with the timer flag, the owner's start and the countdown
 * length. Event handlers first update those three and then call ShowByState, which picks the line
 * again. The bet, pot and commission in the text are read once per showing, in OnViewShown.
 */
#include "Core/Controller/Concrete/Game/Popups/StartGamePopUpController.h"

#include "Core/Controller/Concrete/Game/Popups/LeaveTableClick.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

using Texts = Constants::StartGamePopUp;

StartGamePopUpController::StartGamePopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                   Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _game(serviceLocator->Get<ActiveGameModel>()),
    _requests(serviceLocator->Get<IRequestService>()), _tracking(serviceLocator->Get<ITrackService>()),
    _user(serviceLocator->Get<UserModel>()), _rooms(serviceLocator->Get<IRoomsService>()),
    _settings(serviceLocator->Get<SettingsModel>())
{
    ViewName = Core::ViewName::StartGamePopUp;
}

// The order of the checks decides. With one player seated the answer is WaitingForOthers even if
// the timer has finished. With two seated, no owner's start and free seats left, the owner gets
// YouCanStart and the rest WaitingForOwner.
StartGamePopUpStates StartGamePopUpController::CurrentState() const
{
    using enum StartGamePopUpStates;
    if (!_game || _game->AmISpectator())
        return Hide;
    if (_game->IsGameActive || _game->GameState.Value() == ActiveGameModel::State::Playing)
        return Hide;
    const auto seated = static_cast<int>(_game->GetPlayers().size());
    if (seated < 2)
        return WaitingForOthers;
    // Must come before the countdown check: the duration stays above 0 after the timer ends, so
    // the other order would go back to WaitingForTimer.
    if (_isTimerFinished)
        return AboutToStart;
    if ((_hasGameStartedByOwner || _game->IsTableFull()) && _countdownDuration > 0)
        return WaitingForTimer;
    return _game->AmITableOwner ? YouCanStart : WaitingForOwner;
}

// Fails only for Hide, that is for a spectator, a running hand or a missing model.
bool StartGamePopUpController::IsPreconditionsSatisfied() const
{
    const StartGamePopUpStates state = CurrentState();
    Logger::Info("StartGamePopUpController.IsPreconditionsSatisfied: CurrentState: {0}", EnumName(state));
    return state != StartGamePopUpStates::Hide;
}

Task<std::optional<ViewData>> StartGamePopUpController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromMiddle<IStartGamePopUpView>(Core::ViewName::StartGamePopUp, 1);
    if (const auto view = As<IStartGamePopUpView>(data.View.Lock()))
        view->SetListener(Handle<IStartGamePopUpListener>(this));
    co_return data;
}

void StartGamePopUpController::OnViewLoaded()
{
    _view = ViewAs<IStartGamePopUpView>();
    if (!_game)
        return;
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, &StartGamePopUpController::OnLanguageChanged);
    // Taken before the subscriptions, so that a countdown set by one of their handlers is not
    // overwritten by this one.
    _countdownDuration = _game->ServerNewGameCountdown;
    WhileLoaded.Add(_game->OnGameStartedByOwner, this, &StartGamePopUpController::OnGameStartedByOwner);
    WhileLoaded.Add(_game->OnPlayerJoined, this, &StartGamePopUpController::OnPlayerJoined);
    WhileLoaded.Add(_game->OnPlayerLeft, this, &StartGamePopUpController::OnPlayerLeft);
    WhileLoaded.Add(_game->OnGameEnd, this, &StartGamePopUpController::OnGameEnd);
    _game->GameState.Subscribe(WhileLoaded, this, &StartGamePopUpController::OnGameStateChanged, true);
    SetPotInfo();
}

void StartGamePopUpController::OnViewShown()
{
    if (_game) {
        // ShowLine passes these numbers to the view, so they are read before ShowByState. An
        // unknown room gives a commission of 0.
        _bet = _game->GameCost;
        _pot = _game->GamePotData.Reward();
        const auto room = _rooms ? _rooms->GetRoomById(_game->RoomId) : nullptr;
        _commission = room ? room->Commission : 0;
    }
    BaseController::OnViewShown();
    ShowByState();
}

void StartGamePopUpController::OnViewUnloadStarted()
{
    _hasGameStartedByOwner = false;
    // Without a view ShowLine and SetPotInfo do nothing, so late calls are harmless.
    _view.reset();
}

Task<> StartGamePopUpController::Hide()
{
    // Reset so that a finished timer or an owner's start does not carry over to the next showing.
    _countdownDuration = 0;
    _isTimerFinished = false;
    _hasGameStartedByOwner = false;
    return BaseController::Hide();
}

void StartGamePopUpController::SetPotInfo()
{
    if (!_view || !_game)
        return;
    const GamePotData& pot = _game->GamePotData;
    // A table for up to 4 with a safe minimum of 3 has the pot available, a table for 2 does not.
    // A reward of -1 also makes it unavailable, while 0 does not.
    const bool available = pot.MaxPlayerCount >= pot.MinPlayerCountForSafe && pot.Reward() != -1;
    _view->SetPotInfo(available, pot.MinPlayerCountForSafe);
}

void StartGamePopUpController::ShowByState()
{
    const StartGamePopUpStates state = CurrentState();
    if (_game) {
        const auto seated = _game->GetPlayers().size();
        const std::string params =
            Runtime::Format("PlayerCount: {0}, spectator: {1}, ", seated, _game->AmISpectator()) +
            Runtime::Format("GameActive: {0}, State: {1}, ", _game->IsGameActive, EnumName(_game->GameState.Value())) +
            Runtime::Format("TimerFinished: {0}, CurrentCountDown: {1}, RealCountDown: {2}, ", _isTimerFinished,
                            _countdownDuration, _game->ServerNewGameCountdown) +
            Runtime::Format("Owner: {0}, MoreThan2Players: {1}, Commission : {2}, ", _game->AmITableOwner, seated > 1,
                            _commission) +
            Runtime::Format("HasGameStartedByOwner: {0}", _hasGameStartedByOwner);
        Logger::Info("StartGamePopUpController.ShowByState: Current State: {0}, Params; {1}", EnumName(state), params);
    }
    switch (state) {
    case StartGamePopUpStates::WaitingForTimer: ShowWaitForTimer(); break;
    case StartGamePopUpStates::YouCanStart: ShowYouCanStart(); break;
    case StartGamePopUpStates::WaitingForOthers: ShowWaitForOthers(); break;
    case StartGamePopUpStates::WaitingForOwner: ShowWaitForOwner(); break;
    case StartGamePopUpStates::AboutToStart: ShowAboutToStart(); break;
    // Hide lands here and leaves the view as it is; closing the popup is up to InGamePopupManager.
    default: break;
    }
}

// Returns false and changes nothing when there is no view or the popup is not active. Reset comes
// before the setters so that it cannot undo what they set.
bool StartGamePopUpController::ShowLine(std::string_view key, bool leave, bool start)
{
    if (!_view || !IsActive())
        return false;
    _view->Reset();
    _view->SetText(std::string(key), _bet, _pot, _commission);
    _view->SetLeaveButtonActive(leave);
    _view->SetStartButtonActive(start);
    return true;
}

void StartGamePopUpController::ShowWaitForTimer()
{
    // The same check as in ShowLine, made earlier so that an inactive popup neither clears the
    // timer flag nor starts a timer.
    if (!_view || !IsActive())
        return;
    Logger::Info("StartGamePopUpController.ShowWaitForTimer: Timer has started.");
    _isTimerFinished = false;
    // The countdown writes the line itself.
    ShowLine({}, true, false);
    // The timer gets the whole duration each time, so a repeated call with a duration of 10 starts
    // from 10 again.
    _view->StartTimer(static_cast<float>(_countdownDuration));
}

void StartGamePopUpController::ShowYouCanStart()
{
    ShowLine(Texts::YouCanStart, true, true);
}

void StartGamePopUpController::ShowWaitForOthers()
{
    ShowLine(Texts::WaitingForOthers, true, false);
}

void StartGamePopUpController::ShowWaitForOwner()
{
    ShowLine(Texts::WaitingForOwner, true, false);
}

void StartGamePopUpController::ShowAboutToStart()
{
    // The one line without a leave button: the timer has run out and the hand is about to begin.
    ShowLine(Texts::AboutToStart, false, false);
}

void StartGamePopUpController::OnGameStartedByOwner(int countdown)
{
    // Both values are needed before the line is chosen. With two seated, a countdown of 5 gives
    // WaitingForTimer, while 0 leaves the owner's or the waiting line in place.
    _hasGameStartedByOwner = true;
    _countdownDuration = countdown;
    Logger::Info("StartGamePopUpController.OnGameStartedByOwner: RemainingEndGamePopUp: {0}, countdownDuration: {1}",
                 _game ? _game->RemainingEndGamePopUp : 0, countdown);
    ShowByState();
}

void StartGamePopUpController::OnPlayerJoined(const TablePlayerPtr& player)
{
    // An arrival with a negative position does not touch the timer or the line.
    if (!player || player->Position < 0)
        return;
    _isTimerFinished = false;
    ShowByState();
}

void StartGamePopUpController::OnPlayerLeft()
{
    // A departure withdraws the owner's start and the countdown. If three were seated, the two who
    // stay go back to YouCanStart or WaitingForOwner; if two were, the last one gets
    // WaitingForOthers.
    _isTimerFinished = false;
    _hasGameStartedByOwner = false;
    _countdownDuration = 0;
    ShowByState();
}

void StartGamePopUpController::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state != ActiveGameModel::State::Playing || !_game)
        return;
    // Once the hand runs, the start data is spent, and the result popup's remaining time goes back
    // to its full length for the next end.
    _hasGameStartedByOwner = false;
    _countdownDuration = 0;
    _game->RemainingEndGamePopUp = Constants::Game::EndGamePopupDuration;
}

void StartGamePopUpController::OnTimerFinished()
{
    Logger::Info("StartGamePopUpController.OnTimerFinished: StartPopUp timer has finished. Game is about to start");
    _isTimerFinished = true;
    ShowByState();
}

void StartGamePopUpController::OnLanguageChanged()
{
    // The stored numbers are passed again so that the view can rebuild its current line without a
    // new state.
    if (_view)
        _view->OnLanguageUpdate(_bet, _pot, _commission);
    SetPotInfo();
}

void StartGamePopUpController::OnStartGameButtonPressed()
{
    // Ownership is checked again at the press, because it may have changed since the button was
    // shown.
    if (!_game || !_game->AmITableOwner)
        return;
    Logger::Info("StartGamePopUpController.OnStartGameButtonPressed: StartGameByOwner");
    // No flag is set here; the line changes when OnGameStartedByOwner arrives with the countdown.
    if (_requests)
        _requests->SendStartGameByOwner();
}

void StartGamePopUpController::OnLeaveButtonPressed()
{
    if (!_game)
        return;
    TrackLeaveTableClick(_tracking.get(), *_game, _user.get(), "before_game");
    if (_requests)
        _requests->SendReturnToRoom();
    // Cleared after the click has been tracked, since the click reads the game's source.
    _game->SourceValue.clear();
}

} // namespace Quadrel::Core
