#pragma once

#include "Core/Controller/Concrete/Lobby/BaseLobbyController.h"
#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Lobby/ILobbyListener.h"
#include "Core/View/Interface/Lobby/ILobbyView.h"
#include "Core/View/Interface/Lobby/ITableCard.h"
#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/TimeSpan.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IAudioController;
class ICampaignService;
class StoreData;
class CurrentRoomModel;
class IBasicPopupManager;
class IRequestService;
class IRoomsService;
class ITableFilter;
class ITimingManager;

/// A room's table list: keeps the room's tables fresh from the game server while the screen is up, fills a room
/// without open tables with placeholders, and turns a tap on a free seat into joining or creating a table.
class LobbyController final : public BaseLobbyController,
                              public ILobbyController,
                              public ILobbyListener,
                              public IBackButtonClickable
{
public:
    static constexpr TimeSpan UpdateTableDuration = TimeSpan::FromSeconds(10);
    /// Table answers in a row without tables before the room is left.
    static constexpr int RetryLimit = 3;

    LobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    void OnDisconnected() override { StopRefresh(); }
    /// Back in front: the badges may have changed meanwhile.
    void Focus() override { UpdateBadges(); }
    /// Also stops the lobby's music.
    Task<> Hide() override;
    void OnAndroidBack() override { OnBackButtonPressed(); }

    void OnProfileRequested(const std::string& userId) override;
    void OnSitRequested(int seatIndex, const std::shared_ptr<TableModel>& table) override;
    void OnPlayNowButtonPressed() override;
    void OnCreateTableButtonPressed() override;
    void OnFilterTableButtonPressed() override;
    void OnBackButtonPressed() override;
    void OnStoreButtonPressed() override { OpenStore("room"); }
    void OnScrollIndexChanged(int previousIndex, int newIndex, const TableCards& cards,
                              const TableList& tables) override;
    void OnRoomIndexChanged(int roomIndex) override;

    /// "special_room" or "classic_room", the kingdom of this screen's analytics.
    std::string TrackingName() const override;
    const RoomModelPtr& ActiveRoom() const { return _activeRoom; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void StartRefresh();
    void StopRefresh();
    void RefreshRoom();
    void OnTablesUpdated();
    void OnFilterApplied();
    void OnFilterOptionsChanged();
    void OnLeaveRoom(std::int32_t errorCode);
    void OnChipsUpdated();
    void OnLanguageChanged();
    void SetFilterBets();
    void ShowKickPopupIfNeeded();
    void UpdateBadges();
    /// `reason` tells the store why the player came.
    void ShowNotEnoughChipsPopup(std::string reason);
    void OpenStore(const std::string& reason);
    void ShowTooGoodPopup();
    void LeaveRoom(const char* reason);
    std::string PlayerCountText() const;

    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<ITableFilter> _tableFilter;
    std::shared_ptr<ITimingManager> _timingManager;
    std::shared_ptr<ActiveGameModel> _activeGameModel;
    std::shared_ptr<IRequestService> _requestService;
    std::shared_ptr<IBasicPopupManager> _basicPopupManager;
    std::shared_ptr<IRoomsService> _roomsService;
    std::shared_ptr<IAudioController> _audio;
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<StoreData> _storeData;

    RoomModelPtr _activeRoom;
    int _currentRoomIndex = -1;
    std::shared_ptr<IDisposable> _refreshTimer;
    int _retryCount = 0;
    std::int64_t _minFilterBet = 0;
    std::int64_t _maxFilterBet = 0;
};

} // namespace Quadrel::Core
