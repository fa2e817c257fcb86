/*
 * Opens and closes the table's popups in answer to the game state, the user's own arrival and
 * level-ups. Initialize subscribes to the events and applies the current state once no transition
 * covers the screen; from then on OnGameStateChanged sends each change to the handler of its
 * state. The handlers reach the popups through the context, which is held by a handle and locked
 * anew for each event, so an event that comes after the context is gone does nothing.
 */
#include "Core/Controller/Concrete/Game/Popups/InGamePopupManager.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"
#include "Core/Controller/Concrete/Game/Popups/IStartGamePopUpController.h"
#include "Core/Controller/Concrete/LevelUp/ILevelUpController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

#include <string>

namespace Quadrel::Core {

InGamePopupManager::InGamePopupManager(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator, Handle<IContext> context) :
    _levelService(serviceLocator->Get<ILevelService>()), _game(serviceLocator->Get<ActiveGameModel>()),
    _user(serviceLocator->Get<UserModel>()), _currencyAnimations(serviceLocator->Get<ICurrencyAnimationService>()),
    _transitions(serviceLocator->Get<ITransitionController>()), _context(std::move(context))
{}

InGamePopupManager::~InGamePopupManager() = default;

void InGamePopupManager::Initialize()
{
    // A second call without a Dispose in between would subscribe twice and handle each event
    // twice.
    if (_initialized)
        return;
    _initialized = true;
    if (_game) {
        _game->GameState.Subscribe(_subscriptions, this, &InGamePopupManager::OnGameStateChanged);
        _subscriptions.Add(_game->OnPlayerJoined, this, &InGamePopupManager::OnPlayerJoined);
    }
    if (_levelService)
        _subscriptions.Add(_levelService->OnLevelUp(), this, &InGamePopupManager::OnLevelUp);
    // The current state is applied once the screen is uncovered; at once when nothing covers it any more.
    if (!_transitions || _transitions->GetState() == ITransitionController::State::Closed)
        OnTransitionCompleted();
    else
        _untilUncovered.Add(_transitions->OnTransitionAnimationCompleted(), this,
                            &InGamePopupManager::OnTransitionCompleted);
}

void InGamePopupManager::Dispose()
{
    // Dropping the flag lets Initialize subscribe afresh later.
    _initialized = false;
    _untilUncovered.Clear();
    _subscriptions.Clear();
}

void InGamePopupManager::OnTransitionCompleted()
{
    // Cleared first, so that later transitions do not apply the state again.
    _untilUncovered.Clear();
    if (_game)
        OnGameStateChanged(_game->GameState.Value());
}

void InGamePopupManager::OnGameStateChanged(const ActiveGameModel::State& state)
{
    switch (state) {
    case ActiveGameModel::State::Starting: OnGameStarting(); break;
    case ActiveGameModel::State::Playing: OnGamePlaying(); break;
    case ActiveGameModel::State::Ending: OnGameEnd(); break;
    }
}

void InGamePopupManager::OnGameStarting()
{
    Logger::Info("InGamePopupManager OnGameStarting");
    const auto context = _context.Lock();
    if (!context || !_game)
        return;
    // After a broken safe the next hand's amount must be in place before the pre-game popup opens,
    // since that popup reads the reward when it is shown. If the safe held 5000 and
    // NewGameSafeAmount is 200, it shows 200. Listeners are told last, when both fields are set.
    if (_game->IsSafeEarned) {
        _game->GamePotData.SetReward(_game->GamePotData.NewGameSafeAmount);
        _game->GamePotData.AnimateSafeChips = true;
        _game->TriggerGamePotDataUpdated();
    }
    context->Close<EndGamePopupController>();
    context->Open<IStartGamePopUpController>();
}

void InGamePopupManager::OnGamePlaying()
{
    Logger::Info("InGamePopupManager OnGamePlaying");
    const auto context = _context.Lock();
    if (!context)
        return;
    context->Close<EndGamePopupController>();
    context->Close<IStartGamePopUpController>();
}

void InGamePopupManager::OnGameEnd()
{
    Logger::Info("InGamePopupManager OnGameEnd");
    const auto context = _context.Lock();
    if (!context || !_game)
        return;
    context->Close<IStartGamePopUpController>();
    // A broken safe or an empty pot opens no result here: a pot of 0 shows nothing, a pot of 1
    // does.
    if (!_game->IsSafeEarned && _game->GamePot >= 1)
        context->Open<EndGamePopupController>();
}

void InGamePopupManager::OnPlayerJoined(const TablePlayerPtr& player)
{
    if (!player || !_game || !_user || !_user->UserId)
        return;
    // Other players' arrivals are left to the pre-game popup, which listens for them itself. The
    // user's own arrival repeats the Starting step. The player's id is turned into text because
    // the user model is compared as text.
    if (std::to_string(player->UserId) == *_user->UserId &&
        _game->GameState.Value() == ActiveGameModel::State::Starting)
        OnGameStarting();
}

void InGamePopupManager::OnLevelUp(std::int32_t prevLevel, std::int32_t level, std::int64_t prize)
{
    Logger::Info("InGamePopupManager OnLevelUp");
    const auto context = _context.Lock();
    if (!context || !_game)
        return;
    LevelUpControllerData data{.NewLevel = level,
                               .PrevLevel = prevLevel,
                               .Prize = prize,
                               .UserName = _user ? _user->Username.value_or(std::string()) : std::string(),
                               .GameMode = _game->GameType};
    // Without a result to wait for there is no animation either.
    const auto collected = OpenLevelUpPopup(*context, data);
    if (!collected)
        return;
    // The chips fly only after the popup's task has succeeded; a failed or cancelled one plays
    // nothing.
    collected->Callback(Weak(this, [this, prize](const Task<bool>& done) {
        if (done.IsSucceeded() && _currencyAnimations)
            _currencyAnimations->PlayCurrencyAnimation(Currency::Chip, prize).Forget();
    }));
}

} // namespace Quadrel::Core
