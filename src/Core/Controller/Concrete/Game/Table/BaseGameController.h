#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IBaseGameUIView.h"
#include "Core/View/Interface/Game/IGameListener.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

#include <memory>

namespace Quadrel::Core {

class FeedbackModel;
class GameNotificationCenter;
class IAppsFlyerTrackService;
class IBasicPopupManager;
class ICampaignService;
class IFirebaseTrackService;
class IDailyBonusService;
class IFpsTrackService;
class IRemoteLayer;
class IRequestService;
class IInterstitialAdService;
class ISessionService;
class ITrackService;
class ITransitionManager;
class IWebService;
class InfoBarModel;
class ServerMaintenanceModel;
class StoreData;
class UserModel;

/// Marks the one controller that runs a table screen; the game context registers it under this key.
class IGameController : public virtual Object
{};

/// What every table screen shares, whatever its kind: the table menu's buttons, the reactions to the table model's
/// state, game start, game end, finish errors and players coming and going (which relink the board and seats), the
/// server-maintenance popup and the way back to the lobby.
class BaseGameController : public BaseController<>, public IGameController, public virtual IGameListener
{
public:
    BaseGameController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    virtual std::shared_ptr<IBaseGameUIView> BaseGameUIView() const = 0;

    void OnBuyPressed() override;
    void OnFeedbackPressed(std::vector<std::uint8_t> screenshot) override;
    void OnSettingsPressed() override;
    virtual void OnChatPressed();
    virtual void OnGoToDoublePressed();
    void OnDisconnected() override;

protected:
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    void OnViewShown() override;

    virtual void InternalOnPlayerJoined(const TablePlayerPtr& /*player*/) {}
    virtual void InternalOnPlayerLeft(const TablePlayerPtr& /*player*/) {}
    /// Throws `ArgumentOutOfRangeException` for a state outside the three.
    virtual void OnGameStateChanged(ActiveGameModel::State state, std::int64_t gameId);
    /// Pauses the message layer and goes back to the lobby behind the curtain, which stays until the server has said
    /// whether the chip offer is on sale.
    virtual void ReturnToRoom();
    virtual void OnGameEnd();
    /// Opens the level-up popup of this game, after whose close the chip balance is asked for again; nothing when it
    /// did not open.
    std::optional<Task<bool>> OpenLevelUp(std::int32_t previousLevel, std::int32_t level, std::int64_t prize);

    /// Leaves the table for the lobby; while a hand that the player sits in runs, only once he has confirmed
    /// `warning`, which says what leaving costs him.
    void LeaveAfterConfirming(std::string warning);
    /// Closes the question of `LeaveAfterConfirming` while it is open: once the hand has ended it no longer holds.
    void CloseLeaveQuestion();
    /// Asks the game context to relink the board and the seats to who sits where now.
    void RearrangeTable();
    bool IsSpecialRoom() const;
    /// "special" for the special rooms, else "classic".
    std::string SpecialOrClassic() const;

    std::shared_ptr<IRequestService> GameServerRequestService;
    std::shared_ptr<IBasicPopupManager> BasicPopupManager;
    std::shared_ptr<InfoBarModel> InfoBar;
    Handle<ITransitionManager> TransitionManager;
    std::shared_ptr<IRemoteLayer> RemoteLayer;
    std::shared_ptr<ITrackService> TrackService;
    std::shared_ptr<ActiveGameModel> ActiveGame;
    std::shared_ptr<UserModel> User;
    std::shared_ptr<ISessionService> SessionService;
    std::shared_ptr<IInterstitialAdService> Interstitials;
    std::shared_ptr<StoreData> Store;
    /// Never assigned: the classic table reports it as its player view position.
    Platform::Vector3 PlayerBasicViewPosition;

private:
    void OnGameStart(int startSeat);
    void OnInternalGameStateChanged(const ActiveGameModel::State& state);
    void OnGameFinishError(Constants::GameEndStatus status);
    void OnGameEndFailed(GameEndFailReasons reason);
    void OnPlayerJoined(const TablePlayerPtr& player);
    void OnPlayerLeft(const TablePlayerPtr& player);
    void ShowServerMaintenancePopup();
    void TrackDoubleClickThrowTilesEvent();
    void UnregisterListeners();

    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<ServerMaintenanceModel> _serverMaintenanceModel;
    std::shared_ptr<IAppsFlyerTrackService> _attribution;
    std::shared_ptr<IFirebaseTrackService> _appAnalytics;
    std::shared_ptr<IFpsTrackService> _fpsTrackService;
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<ICampaignService> _campaigns;
    /// The turn reminder while the app is in the background; owned, cleared when the view unloads.
    std::shared_ptr<GameNotificationCenter> _gameNotificationCenter;
    /// The table model's events, followed from the first view's load until it unloads or the link drops.
    Subscriptions _tableListeners;
    /// The question of `LeaveAfterConfirming` is open.
    bool _leaveAsked = false;
};

} // namespace Quadrel::Core
