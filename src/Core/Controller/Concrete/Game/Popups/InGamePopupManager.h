#pragma once

#include "Core/Controller/Concrete/Game/Popups/IInGamePopupManager.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Pellacor::ServiceLocating {
class IServiceLocator;
}

namespace Quadrel::Core {

class ICurrencyAnimationService;
class IContext;
class ILevelService;
class ITransitionController;
class UserModel;

/// Decides which popup of a classic table is open as the table moves through its states: the pre-game popup while
/// it starts, the result popup when it ends (unless the safe was broken, whose popup the table opens after the safe
/// animation), neither while it plays; and the level-up popup whenever the player reaches a new level. It acts only
/// between `Initialize` and `Dispose`.
class InGamePopupManager final : public IInGamePopupManager
{
public:
    InGamePopupManager(const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator,
                       Handle<IContext> context);
    ~InGamePopupManager() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnTransitionCompleted();
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnPlayerJoined(const TablePlayerPtr& player);
    void OnLevelUp(std::int32_t prevLevel, std::int32_t level, std::int64_t prize);
    void OnGameStarting();
    void OnGamePlaying();
    void OnGameEnd();

    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimations;
    std::shared_ptr<ITransitionController> _transitions;
    Handle<IContext> _context;
    bool _initialized = false;
    /// The table's and the levels' events, from `Initialize` to `Dispose`.
    Subscriptions _subscriptions;
    /// Waits for the screen to be uncovered, once.
    Subscriptions _untilUncovered;
};

} // namespace Quadrel::Core
