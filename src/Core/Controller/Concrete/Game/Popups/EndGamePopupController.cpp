/*
 * Shows the result of a finished hand, reports it to the analytics, plays its sound and runs the
 * countdown to the next hand. LoadView waits for permission to display before it makes the view;
 * OnViewLoaded then fills it from ActiveGameModel and starts the countdown. Fill settles who won
 * and in which order the players stand, and ShowResult passes that to the view and picks the
 * sound. Buttons and countdown come back through the listener methods, which change the shared
 * model or send requests.
 */
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"

#include "Core/Controller/Concrete/Game/Popups/LeaveTableClick.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/AutoDisplay/IAutoDisplayViewService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"

#include <algorithm>
#include <string>

namespace Quadrel::Core {

namespace {

/// Rooms whose tables count as the special kind in the analytics.
bool IsSpecialRoom(int roomId)
{
    return roomId == 12 || roomId == 13;
}

} // namespace

EndGamePopupController::EndGamePopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _settings(serviceLocator->Get<SettingsModel>()),
    _game(serviceLocator->Get<ActiveGameModel>()), _audio(serviceLocator->Get<IAudioController>()),
    _user(serviceLocator->Get<UserModel>()), _timing(serviceLocator->Get<ITimingManager>()),
    _requests(serviceLocator->Get<IRequestService>()), _tracking(serviceLocator->Get<ITrackService>())
{
    ViewName = Core::ViewName::EndGamePopup;
}

// An amount handed over at opening wins, even when it is 0. Otherwise the model's value is used
// with negatives raised to 0, so a stored -1 gives 0, as does a missing model.
std::int64_t EndGamePopupController::SafeReward() const
{
    if (ControllerOpenData)
        return ControllerOpenData->SafeReward;
    return _game ? std::max<std::int64_t>(_game->GamePotData.Reward(), 0) : 0;
}

Task<std::optional<ViewData>> EndGamePopupController::LoadView()
{
    const auto pin = Self(this);
    const bool granted =
        DisplayViewService ? co_await DisplayViewService->RequestDisplay(As<IAutoDisplayable>(pin)) : true;
    // A refusal ends the load before any view is made; an absent display service counts as
    // permission.
    if (!granted) {
        Logger::Info("RequestDisplay not permitted or request cancelled by requester in EndGamePopupController");
        co_return std::nullopt;
    }
    const ViewData data = co_await ViewGenerator->GetViewFromMiddle<IEndGamePopupView>(Core::ViewName::EndGamePopup, 0);
    if (const auto view = As<IEndGamePopupView>(data.View.Lock()))
        view->SetEndGamePopupListener(Handle<IEndGamePopupListener>(this));
    co_return data;
}

void EndGamePopupController::OnViewLoaded()
{
    _endGamePopupView = ViewAs<IEndGamePopupView>();
    if (!_endGamePopupView || !_game)
        return;
    Fill();
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, &EndGamePopupController::OnLanguageChanged);
    // The full duration is stored before the countdown starts, because UpdateCountDown then
    // overwrites it with the time left.
    _game->RemainingEndGamePopUp = Constants::Game::EndGamePopupDuration;
    WhileLoaded.Add(_game->OnPlayerJoined, this, &EndGamePopupController::OnPlayersChanged);
    WhileLoaded.Add(_game->OnPlayerLeft, this, &EndGamePopupController::OnPlayersChanged);
    _endGamePopupView->DisposeAfterCountdown();
}

void EndGamePopupController::OnViewUnloadStarted()
{
    if (_audio)
        _audio->StopSfx(_audioClipType);
    // The field is emptied and the pending win sound cancelled, so that it cannot start after the
    // popup has closed.
    if (const auto pending = std::exchange(_timingDisposable, nullptr))
        pending->Dispose();
    _endGamePopupView.reset();
}

void EndGamePopupController::OnPlayersChanged()
{
    if (_endGamePopupView)
        _endGamePopupView->DisposeAfterCountdown();
}

bool EndGamePopupController::IsMe(const TablePlayer& player) const
{
    return _user && _user->UserId && std::to_string(player.UserId) == *_user->UserId;
}

void EndGamePopupController::Fill()
{
    const std::shared_ptr<const WinnerData> winner = _game->LastWinnerData;
    // No winner data, or data without a winner, is a tie: the view gets the table's cost and a
    // zero safe, and nothing is tracked, requested or played.
    _isTie = !winner || !winner->Winner;
    if (_isTie) {
        _endGamePopupView->Fill(_game->GetPlayers(), _game->GameCost, false, 0, true, _game->GameType);
        return;
    }
    std::vector<TablePlayerPtr> players = _game->GetPlayers();
    // A winner marked IsLeft skips both the analytics and the players kicked for lack of chips.
    if (!winner->IsLeft) {
        TrackGameEnd(*winner);
        const auto& kicked = _game->GetNotEnoughChipKickedPlayers();
        players.insert(players.end(), kicked.begin(), kicked.end());
    }
    // The winner goes first, even one who has already left the seat.
    const auto found = std::find_if(players.begin(), players.end(), [&](const TablePlayerPtr& player) {
        return player && player->UserId == winner->Winner->UserId;
    });
    // ShowResult reads the winner from the front. With players A, B, C and winner B the list
    // becomes B, A, C; a winner missing from the list makes it one longer.
    if (found != players.end())
        players.erase(found);
    players.insert(players.begin(), winner->Winner);
    ShowResult(std::move(players), _game->GamePot);
}

void EndGamePopupController::TrackGameEnd(const WinnerData& winner)
{
    if (!_tracking)
        return;
    const bool won = IsMe(*winner.Winner);
    // A spectator reports nothing, unless the winner is this very user.
    if (!won && _game->AmISpectator())
        return;
    const bool special = winner.IsFinishedWithTarvo || winner.IsDouble;
    // The safe counts only for the two special finishes, and IsFinishedWithTarvo names the kind
    // when both flags are set. A plain finish ignores the kind and uses "duz".
    const std::int64_t safe = special ? SafeReward() : 0;
    const std::string kind = winner.IsFinishedWithTarvo ? "tarvo" : "cift";
    AnalyticsEvent event;
    event.Counter = "game_end";
    event.Kingdom = IsSpecialRoom(_game->RoomId) ? "special" : "classic";
    event.Phylum = _game->Source() + ":" + std::to_string(won ? safe : 0);
    event.Class = std::string(won ? "win:" : "lose:") + (special ? kind : "duz");
    event.Family = std::to_string(_game->InitialPlayerCount);
    event.Genus = _user ? _user->Genus() : std::string();
    // With a pot of 100, a safe of 50 and a cost of 20, a special win gives 150, a plain win 100
    // and a loss -20.
    event.Value = won ? _game->GamePot + safe : -_game->GameCost;
    event.Attribute = std::to_string(_game->GameId) + ":" + std::to_string(_game->CurrentTableId);
    _tracking->Track(std::move(event));
}

void EndGamePopupController::ShowResult(std::vector<TablePlayerPtr> players, std::int64_t gamePot)
{
    const bool spectator = _game->AmISpectator();
    // A spectator sees the same result but sends no chips request and hears no sound.
    if (!spectator && _requests)
        _requests->SendGetChips();
    const bool won = !players.empty() && players.front() && IsMe(*players.front());
    _endGamePopupView->Fill(players, gamePot, _game->IsSafeEarned, SafeReward(), false, _game->GameType);
    if (spectator || !_audio)
        return;
    if (won) {
        // BonusCollect plays at once and Win two seconds later. The clip noted here is the later
        // one, which OnViewUnloadStarted stops.
        _audioClipType = AudioClipType::Win;
        _audio->PlaySfx(AudioClipType::BonusCollect);
        if (_timing)
            _timingDisposable = _timing->SetDelayed(WinSoundDelay, Weak(this, [this] {
                                                        _timingDisposable.reset();
                                                        if (_audio)
                                                            _audio->PlaySfx(AudioClipType::Win);
                                                    }));
    } else {
        _audioClipType = AudioClipType::Lost;
        _audio->PlaySfx(AudioClipType::Lost);
    }
}

void EndGamePopupController::OnLanguageChanged()
{
    if (!_endGamePopupView || !_game)
        return;
    // A pot of 100 with a safe of 50 reads 150 when the safe was earned, otherwise 100.
    const std::int64_t chips = _game->GamePot + (_game->IsSafeEarned ? SafeReward() : 0);
    _endGamePopupView->OnLanguageUpdated(_isTie, chips);
}

void EndGamePopupController::OnClickNewGame()
{
    Logger::Info("EndGamePopupController OnClickNewGame");
    if (!_game)
        return;
    // InGamePopupManager answers the Starting state by closing this popup and opening the pre-game
    // one.
    _game->GameState.SetValue(ActiveGameModel::State::Starting);
    _game->InvokeCanStartAction();
}

void EndGamePopupController::OnClickLeaveTable()
{
    if (!_game)
        return;
    // The click reads the game's source, so it is tracked before SourceValue is cleared.
    TrackLeaveTableClick(_tracking.get(), *_game, _user.get(), "end_game");
    _game->SourceValue.clear();
    if (_requests)
        _requests->SendReturnToRoom();
}

void EndGamePopupController::OnLeaveTableForContinuousGame()
{
    if (!_game)
        return;
    _game->SourceValue.clear();
    if (_requests)
        _requests->SendReturnToRoom();
}

void EndGamePopupController::UpdateCountDown(int remaining)
{
    if (_game)
        _game->RemainingEndGamePopUp = remaining;
}

} // namespace Quadrel::Core
