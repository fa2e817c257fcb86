#pragma once

#include "Core/Controller/Concrete/Game/Table/BaseGameController.h"
#include "Core/Remote/Game/Response/TableEntryResponses.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Game/IBasicGameBaseUIView.h"
#include "Core/View/Interface/Game/IBasicGameListener.h"
#include "Core/View/Interface/Game/IBasicGameUiView.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class CurrentRoomModel;
class IApplicationEventHandler;
class ICurrencyAnimationService;
class InGamePopupManager;
class IRoomsService;
class ITimingManager;
class ITransitionController;
class SettingsModel;

/// The screen of an ordinary table: the felt and the HUD, the stake and the safe, the course of a game (start, the
/// safe won, the end of a hand), leaving with its confirmation, the refusals of a sit with their popups, the short
/// alerts of the info bar, and the way back to the lobby once the server has let the player go.
class BasicGameController final : public BaseGameController, public IBasicGameListener, public ITrackable
{
public:
    /// After the local player left, the return to the room is asked for this much later unless the server's comes
    /// first.
    static constexpr TimeSpan ReturnRoomDelay = TimeSpan::FromSeconds(4);
    /// The game-start event waits this long, so that it counts the seats of the game that started.
    static constexpr TimeSpan GameStartTrackDelay = TimeSpan::FromSeconds(1);

    BasicGameController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~BasicGameController() override;

    std::shared_ptr<IBaseGameUIView> BaseGameUIView() const override { return _basicGameView.Lock(); }

    // IBasicGameListener
    Platform::Vector3 PlayerViewPosition() const override { return PlayerBasicViewPosition; }
    void OnChatPressed() override { BaseGameController::OnChatPressed(); }
    void OnGoToDoublePressed() override { BaseGameController::OnGoToDoublePressed(); }
    void OnFillTableButtonPressed() override;
    void OnLeaveTablePressed() override;
    void OnBuyPressed() override { BaseGameController::OnBuyPressed(); }
    void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) override
    {
        BaseGameController::OnFeedbackPressed(std::move(screenshot));
    }
    void OnSettingsPressed() override { BaseGameController::OnSettingsPressed(); }
    std::string TrackingName() const override { return "table"; }

    void ChangeRenderMode(bool isRendering) override;
    void OnDisconnected() override;

    /// The safe of the hand that ended last, as it was before the safe animation emptied it.
    std::int64_t LastSafeReward() const { return _lastSafeReward; }
    bool HasAlreadyStartedPopupShown() const { return _hasAlreadyStartedPopupShown; }
    bool IsReturnToRoomPending() const { return _returnRoomDelayTiming != nullptr; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void InternalOnPlayerJoined(const TablePlayerPtr& player) override;
    void InternalOnPlayerLeft(const TablePlayerPtr& player) override;
    void OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId) override;
    void OnGameEnd() override;

private:
    Task<std::optional<ViewData>> LoadBothViews();
    std::shared_ptr<IBasicGameUiView> Hud() const { return _basicGameView.Lock(); }
    void PrepareAndFillUiStuff();
    void SetGameData(bool showFullGameCount);
    void GameStart();
    Task<> PlaySafeWon();
    /// The chips of a won safe fly in; completes when the fly-ins queued so far have played.
    Task<> PlayChipFlyIn(std::int64_t amount);
    /// Opens the end-of-game popup with the safe reward that this hand paid out.
    void OpenEndGamePopup(std::int64_t safeReward);
    void RemoveViewListeners();

    void OnLanguageChanged();
    void OnGameInitCompleted();
    void OnTrumpShowed(int position);
    void OnPlayerGoingDouble(int position);
    void OnSitError(int errorCode);
    void OnReturnToRoom();
    void OnGamePotDataUpdated();
    void OnApplicationQuit();
    void OnTransitionCompleted();

    void ShowDoYouWannaLeavePopup();
    void ShowAlreadyStarted();
    /// A refusal that offers play now at another table beside the close button.
    /// With `replacedId`, the popup takes the place of one of that id still open.
    void ShowPlayNowPopup(std::string message, std::string buttonText, std::string replacedId = {});
    void ShowRestrictionWarningPopup();
    void ShowSitErrorPopup(SitError sitError, const std::string& reason);
    void PlayNow();

    void TrackGameStart(int suggestedBet);
    void TrackGameEnd(const std::string& kind, std::int64_t value);
    void TrackLeaveClick();
    void TrackSitFailure(const std::string& kind);
    void TrackClick(std::string kingdom, std::string phylum, std::string kind);
    std::string PlayerName(int position) const;

    Handle<IBasicGameBaseUIView> _baseView;
    Handle<IBasicGameUiView> _basicGameView;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<IApplicationEventHandler> _applicationEventHandler;
    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<ITransitionController> _transitionController;
    std::shared_ptr<IRoomsService> _roomsService;
    std::shared_ptr<SettingsModel> _settingsModel;
    std::shared_ptr<ICurrencyAnimationService> _currencyAnimations;
    /// Opens the pre-game, end-of-game and level-up popups as the table moves through its states, from the
    /// creation of the table's views to their unloading.
    std::shared_ptr<InGamePopupManager> _popupManager;
    std::shared_ptr<IDisposable> _returnRoomDelayTiming;
    std::shared_ptr<IDisposable> _gameStartTrackTiming;
    std::int64_t _lastSafeReward = 0;
    bool _hasAlreadyStartedPopupShown = false;
    /// What the table view follows, from its load until it unloads or the link drops.
    Subscriptions _viewListeners;
};

} // namespace Quadrel::Core
