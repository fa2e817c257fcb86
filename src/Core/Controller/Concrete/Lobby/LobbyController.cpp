/*
 * Runs the table list of the room the player has joined. Loading the view subscribes to the events
 * and selects the room, which filters the tables and starts a timer that keeps requesting room
 * data; each answer comes back through the tables event and is filtered and shown. Leaving takes
 * two steps: LeaveRoom only sends the request, and OnLeaveRoom closes the screen once the answer
 * is Ok. _currentRoomModel is the joined room, while _activeRoom is the entry with the same id in
 * the selected kind's list.
 */
#include "Core/Controller/Concrete/Lobby/LobbyController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/StoreEntry.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/ITableFilter.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

#include <algorithm>
#include <limits>

namespace Quadrel::Core {

namespace {

constexpr std::string_view LogPrefix = "[LobbyController]";

std::string RoomNameKey(std::int32_t roomId)
{
    // Room 7 gives the key "room_7".
    return "room_" + std::to_string(roomId);
}

/// `value` modulo `count`, never negative.
int Wrap(int value, int count)
{
    // The remainder in C++ takes the sign of the dividend: -1 % 5 is -1, which becomes 4, while 7
    // gives 2. The count must not be 0.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

} // namespace

LobbyController::LobbyController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseLobbyController(serviceLocator, std::move(context)), _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()),
    _tableFilter(serviceLocator->Get<ITableFilter>()), _timingManager(serviceLocator->Get<ITimingManager>()),
    _activeGameModel(serviceLocator->Get<ActiveGameModel>()), _requestService(serviceLocator->Get<IRequestService>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()), _roomsService(serviceLocator->Get<IRoomsService>()),
    _audio(serviceLocator->Get<IAudioController>()), _campaigns(serviceLocator->Get<ICampaignService>()),
    _storeData(serviceLocator->Get<StoreData>())
{
    ViewName = Core::ViewName::LobbyView;
}

Task<std::optional<ViewData>> LobbyController::LoadView()
{
    constexpr int SortingOrder = 5;
    co_return co_await ViewGenerator->GetViewFromBottom<ILobbyView>(Core::ViewName::LobbyView, SortingOrder);
}

std::string LobbyController::TrackingName() const
{
    // Read from the joined room at each call, so one screen reports under different names for
    // different kinds of room.
    return LobbyTrackingName(_currentRoomModel->SpecialRoomType);
}

std::string LobbyController::PlayerCountText() const
{
    return Util::LocalizedFormat("players_count", Util::ChipFormat(_currentRoomModel->Users));
}

void LobbyController::OnViewLoaded()
{
    BaseLobbyController::OnViewLoaded();
    const auto view = ViewAs<ILobbyView>();
    if (!view)
        return;
    if (SessionService) {
        // Only the lobby state goes back to None when the view unloads; the state before the game
        // keeps this value.
        SessionService->SetLobbyState(LobbyState::Default);
        SessionService->SetLobbyBeforeGame(LobbyState::Default);
    }
    view->SetListener(Handle<ILobbyListener>(this));

    // The subscriptions come before the room is selected below, because that sends the first room
    // request and its answer has to find the handler in place.
    WhileLoaded.Add(_tableFilter->OnFilterApplied(), this, &LobbyController::OnFilterApplied);
    WhileLoaded.Add(_currentRoomModel->OnTablesUpdated, this, &LobbyController::OnTablesUpdated);
    WhileLoaded.Add(_currentRoomModel->OnLeaveRoom, this, &LobbyController::OnLeaveRoom);
    WhileLoaded.Add(_currentRoomModel->OnFilterOptionsChanged, this, &LobbyController::OnFilterOptionsChanged);
    WhileLoaded.Add(User->OnChipsUpdated, this, &LobbyController::OnChipsUpdated);
    WhileLoaded.Add(_roomsService->OnTableClosed(), this, &LobbyController::RefreshRoom);
    if (Friends)
        WhileLoaded.Add(Friends->OnFriendListUpdated(), this, &LobbyController::UpdateBadges);
    WhileLoaded.Add(Platform::Get<Platform::Localization>().OnLanguageChanged, this,
                    &LobbyController::OnLanguageChanged);

    const RoomList rooms = _roomsService->GetRooms(_roomsService->SelectedItemType());
    const auto found = std::find_if(rooms.begin(), rooms.end(), [this](const RoomModelPtr& room) {
        return room && room->Id == _currentRoomModel->Id;
    });
    // When the joined room is not in the selected kind's list, no room is selected here and the
    // refresh timer is not started.
    if (found != rooms.end())
        OnRoomIndexChanged(static_cast<int>(found - rooms.begin()));
    ShowKickPopupIfNeeded();
    view->SetRoom(_currentRoomModel->Id);
}

void LobbyController::OnViewShown()
{
    BaseLobbyController::OnViewShown();
    if (_audio)
        _audio->PlayMusic(AudioClipType::LobbyBackground, 1.0f);
    // The friends event reports later changes, so the badges get their first values here.
    UpdateBadges();
}

Task<> LobbyController::Hide()
{
    const auto pin = Self(this);
    // The music stops as soon as the base has begun to hide the screen, not when the returned task
    // ends.
    Task<> hidden = BaseLobbyController::Hide();
    if (_audio)
        _audio->StopMusic();
    return hidden;
}

void LobbyController::UpdateBadges()
{
    if (const auto view = ViewAs<ILobbyView>())
        view->UpdateBadges(OnlineFriends(), LegalUpdated());
}

void LobbyController::OnViewUnloadStarted()
{
    // Without this the timer would go on requesting room data for a view that is being unloaded.
    StopRefresh();
    if (SessionService)
        SessionService->SetLobbyState(LobbyState::None);
}

// Selects a room of the current kind and restarts everything that depends on it: the bet option,
// the header, the filter bounds and the refresh. Chip updates also come through here, with the
// index already selected.
void LobbyController::OnRoomIndexChanged(int roomIndex)
{
    _retryCount = 0;
    // A player who already has a place in the active game keeps the present selection, filter and
    // timer.
    if (User->UserId && _activeGameModel->GetPlayerFromUserId(*User->UserId))
        return;
    const RoomList rooms = _roomsService->GetRooms(_roomsService->SelectedItemType());
    // The list is fetched anew each time, so an index kept from an earlier call may be past its
    // end; a null entry is refused as well.
    if (roomIndex < 0 || roomIndex >= static_cast<int>(rooms.size()) || !rooms[static_cast<std::size_t>(roomIndex)])
        return;
    _currentRoomIndex = roomIndex;
    _activeRoom = rooms[static_cast<std::size_t>(roomIndex)];
    // The bet option depends on the player's chips, which is one reason to run this method again
    // after they change.
    if (_activeRoom->FilterOptions)
        _activeRoom->SetBetOptionIndexByUserChips(User->Chips());

    const auto view = ViewAs<ILobbyView>();
    if (view) {
        const std::string firstName = User->FirstName.value_or("");
        // The username stands in only when there is no first name; a last name alone is not shown.
        const std::string displayName =
            firstName.empty() ? User->Username.value_or("") : firstName + " " + User->LastName.value_or("");
        view->SetLobbyParameters(Util::LocalizedFormat("players_count", Util::ChipFormat(_activeRoom->Users)),
                                 displayName, _activeRoom->RoomType());
        view->OpenAvailableRoom();
    }
    if (const auto& options = _currentRoomModel->GetFilterOptions())
        _tableFilter->ApplyBetRangeFilter(*_currentRoomModel->Tables, options->GetCurrentBetRange(),
                                          TablePlayerCountFilter::All);
    // Has to come before StartRefresh, which sends its first request at once with these two
    // bounds.
    SetFilterBets();
    // Shows the tables already at hand, so the view does not wait for the answer to the request
    // below.
    OnFilterApplied();
    StartRefresh();
}

void LobbyController::SetFilterBets()
{
    if (const auto& options = _currentRoomModel->GetFilterOptions()) {
        const BetRange range = options->GetCurrentBetRange();
        _minFilterBet = range.Min;
        _maxFilterBet = range.Max;
    } else {
        // Without filter options the range runs from 0 to the largest 64-bit value, so no stake is
        // filtered out.
        _minFilterBet = 0;
        _maxFilterBet = std::numeric_limits<std::int64_t>::max();
    }
}

void LobbyController::StartRefresh()
{
    // Ends an earlier timer first, so repeated calls never leave two of them running.
    StopRefresh();
    // The callback is bound weakly, so the timer does not keep this controller alive.
    _refreshTimer = _timingManager->SetInterval(UpdateTableDuration, Weak(this, &LobbyController::RefreshRoom));
    // The first request is made by hand, as the timer would bring it only after a full interval.
    RefreshRoom();
}

void LobbyController::StopRefresh()
{
    // The member is emptied before the timer is disposed of, so a second call finds null and does
    // nothing.
    if (const auto timer = std::exchange(_refreshTimer, nullptr))
        timer->Dispose();
}

void LobbyController::RefreshRoom()
{
    _requestService->SendGetRoomData(_currentRoomModel->Id, _minFilterBet, _maxFilterBet);
}

// Handles one update of the tables. A list with tables clears the retry count and is filtered and
// shown; empty lists are counted, and too many in a row make the player leave the room.
void LobbyController::OnTablesUpdated()
{
    TableList& tables = *_currentRoomModel->Tables;
    if (!tables.empty()) {
        _retryCount = 0;
        // Filters the model's own list in place. Empty before this step means that no tables came;
        // empty after it means that none passed the filter, and then placeholders are shown
        // instead of counting a retry.
        _tableFilter->ApplyBetRangeFilter(tables);
        // Placed without raising the tables event again: that would run this step on the placeholders.
        if (tables.empty())
            tables = _currentRoomModel->CreateHollowTables();
        OnFilterApplied();
        return;
    }
    // The test comes before the count goes up, so a limit of 3 lets three empty updates in a row
    // pass and leaves on the fourth.
    if (_retryCount >= RetryLimit) {
        LeaveRoom("retry limit");
        return;
    }
    ++_retryCount;
}

void LobbyController::OnFilterApplied()
{
    Logger::Debug(std::string(LogPrefix) + "::[OnFilterApplied]: " + std::to_string(_currentRoomModel->Tables->size()) +
                  " tables");
    if (const auto view = ViewAs<ILobbyView>()) {
        // The view gets the model's shared list itself, placeholders included.
        view->SetTablesStatus(_currentRoomModel->Tables);
        view->SetCcu(PlayerCountText());
    }
}

void LobbyController::OnFilterOptionsChanged()
{
    // The new bounds are stored first, then the restart sends a request with them at once and
    // begins a fresh interval.
    SetFilterBets();
    StartRefresh();
}

// Ends in one of three ways: an offer of the store when the chips fall short, a new table for a
// placeholder, or a request to join the existing table.
void LobbyController::OnSitRequested(int /*seatIndex*/, const std::shared_ptr<TableModel>& table)
{
    if (!table)
        return;
    // Comes before the placeholder test, so creating a table needs the chips too. Exactly the cost
    // is enough: 500 chips will do for a cost of 500.
    if (User->Chips() < table->GameCost) {
        Track({.Counter = "sit", .Kingdom = TrackingName(), .Phylum = "failure", .Class = "not_enough_chip"});
        ShowNotEnoughChipsPopup(TrackingName() + ":" + Runtime::ToLower(_currentRoomModel->Name) + ":" +
                                std::to_string(table->GameCost) + ":" + std::to_string(table->ChipsForTarvo));
        return;
    }
    // A placeholder has no table behind it that could be joined, so a real one is created with its
    // seat count and cost.
    if (table->IsHollowTable) {
        Logger::Info(std::string(LogPrefix) + "::[OnSitRequested]: hollow table is selected, creating new one");
        _activeGameModel->AmITableOwner = true;
        _activeGameModel->AmICreateTable = true;
        _activeGameModel->GameCost = table->GameCost;
        _activeGameModel->SourceValue = CreateTableSource(TrackingName());
        (void)_roomsService->CreateTable("and", table->MaxPlayerCount, table->GameCost);
        return;
    }
    // Set before the request, so that the table is known when the answer arrives.
    _activeGameModel->CurrentTableId = table->Id;
    _requestService->SendJoinGame(table->Id, false);
    _activeGameModel->SourceValue = std::to_string(_currentRoomModel->Id);
    // Counts the request as a success when it is sent, without waiting for the join to be
    // accepted.
    Track({.Counter = "sit", .Kingdom = TrackingName(), .Phylum = "success"});
}

void LobbyController::ShowNotEnoughChipsPopup(std::string reason)
{
    // The action uses this controller, which the popup may outlive, so it is bound weakly; the
    // reason is copied into it because the parameter ends with this call.
    auto popup = StoreEntry::ShortfallPopup(Util::Localized("chip_ticket_exchange_error"),
                                            Weak(this, [this, reason] { OpenStore(reason); }));
    popup->CanShowBackground = true;
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void LobbyController::OpenStore(const std::string& reason)
{
    if (const auto context = Context.Lock(); context && _storeData)
        StoreEntry::OpenForShortfall(*context, *_storeData, reason);
}

void LobbyController::OnPlayNowButtonPressed()
{
    if (_storeData)
        _storeData->Source = TrackingName();
    Track({.Counter = "click", .Kingdom = TrackingName(), .Phylum = "play_now"});
    const auto type = _currentRoomModel->SpecialRoomType;
    // Only the Vip and Plus rooms count as special; any other type is reported as classic.
    const bool special = type == RoomModel::SpecialRoomType::Vip || type == RoomModel::SpecialRoomType::Plus;
    _activeGameModel->SourceValue = special ? "play_now_special" : "play_now_classic";
    _requestService->SendQuickPlay();
}

void LobbyController::OnCreateTableButtonPressed()
{
    Track({.Counter = "click",
           .Kingdom = TrackingName(),
           .Phylum = "create_table",
           .Class = "room_type:" + _currentRoomModel->Name});
    // The source None makes the popup create the table in the joined room, with no room list and
    // no join.
    if (const auto context = Context.Lock())
        context->Open<ICreateTableController>(CreateTableControllerData{.Source = MenuItemType::None});
}

void LobbyController::OnFilterTableButtonPressed()
{
    if (const auto context = Context.Lock())
        context->Open<ITableFilterController>();
}

void LobbyController::OnBackButtonPressed()
{
    LeaveRoom("back button");
}

// Only sends the request. The screen, its timer and the room model stay as they are until
// OnLeaveRoom hears the answer.
void LobbyController::LeaveRoom(const char* reason)
{
    Logger::Info(std::string(LogPrefix) + " has exited. Reason: " + reason);
    _requestService->SendLeaveRoom();
}

void LobbyController::OnLeaveRoom(std::int32_t errorCode)
{
    // After a refusal the player stays in the room and the refresh goes on.
    if (errorCode != ResultCode::Ok)
        return;
    StopRefresh();
    _retryCount = 0;
    _currentRoomModel->Clear();
    // Closing the screen may release the last other reference to this controller, and _campaigns
    // is still read after it.
    const auto pin = Self(this);
    if (const auto context = Context.Lock())
        context->Close<ILobbyController>();
    if (_campaigns)
        _campaigns->EnterLocation(CampaignShowLocation::MainAfterLobby);
}

void LobbyController::OnChipsUpdated()
{
    // Without an active room (the room was not among the rooms of the selected kind) there is nothing to refresh.
    if (!_activeRoom)
        return;
    // A maximum of -1 means no upper limit. Otherwise the limit itself is still allowed: with
    // 10000, a player with 10000 chips has the room refreshed and one with 10001 gets the popup.
    if (_activeRoom->MaxChips == -1 || User->Chips() <= _activeRoom->MaxChips)
        OnRoomIndexChanged(_currentRoomIndex);
    else
        ShowTooGoodPopup();
}

void LobbyController::ShowTooGoodPopup()
{
    const std::string roomName = Util::Localized(RoomNameKey(_activeRoom->Id));
    // Both buttons lead away from the table list: the right one asks for a quick game, and the
    // close button leaves the room instead of just dismissing the message. Both actions are bound
    // weakly, as the popup may outlive this controller.
    auto popup =
        BasicPopupModel::Builder()
            .SetMessage(Util::LocalizedFormat("too_good_room_reject", roomName))
            .SetRightButton(BasicPopupButton{.Type = PopupButtonType::GreenWithText,
                                             .ButtonText = Util::Localized("room_too_good_btn_play_now"),
                                             .ButtonAction = Weak(this, [this] { _requestService->SendQuickPlay(); }),
                                             .IsDisposableOnAction = true})
            .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close,
                                            .ButtonAction = Weak(this, [this] { LeaveRoom("back button"); }),
                                            .IsDisposableOnAction = true})
            .WithOnTop()
            .WithBackground()
            .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void LobbyController::OnLanguageChanged()
{
    if (!_activeRoom)
        return;
    // Only the player count is formatted again here; the view is told of the change and handles
    // its other texts.
    if (const auto view = ViewAs<ILobbyView>())
        view->OnLanguageChanged(Util::LocalizedFormat("players_count", Util::ChipFormat(_activeRoom->Users)));
}

void LobbyController::ShowKickPopupIfNeeded()
{
    const KickReason reason = _activeGameModel->KickReason;
    // These early returns leave the stored reason as it is, so a reason that finds the player
    // outside the lobby is not used up.
    if (reason == KickReason::None || reason == KickReason::NotEnoughChip || !_currentRoomModel->IsInLobby())
        return;
    // The text key contains the number of the reason, 3 giving "kicked_3", so renumbering
    // KickReason would pair reasons with the wrong texts. The message must be built before the
    // winner's name is cleared below.
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::LocalizedFormat("kicked_" + std::to_string(static_cast<int>(reason)),
                                                       _activeGameModel->LastWinnerName))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Check, .IsDisposableOnAction = true})
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
    // Cleared once shown, so that the next loading of the screen does not bring the same popup
    // back.
    _activeGameModel->KickReason = KickReason::None;
    _activeGameModel->LastWinnerName.clear();
    _activeGameModel->Reset();
}

// Refills the cards that lie ahead in the direction of the scroll, so that each shows its table
// before it comes into view. Cards are reused in a ring, and positions wrap separately around the
// cards and the tables.
void LobbyController::OnScrollIndexChanged(int previousIndex, int newIndex, const TableCards& cards,
                                           const TableList& tables)
{
    // Besides skipping needless work, this keeps a count of 0 away from Wrap, which divides by it.
    if (cards.empty() || tables.empty() || previousIndex == newIndex)
        return;
    const int step = newIndex > previousIndex ? 1 : -1;
    const int distance = std::abs(newIndex - previousIndex);
    const int cardCount = static_cast<int>(cards.size());
    const int tableCount = static_cast<int>(tables.size());
    // With 5 cards and 8 tables, a move from 2 to 4 fills positions 5 and 6: cards 0 and 1 get
    // tables 5 and 6. A move from 0 to -1 fills position -2: card 3 gets table 6.
    for (int i = 1; i <= distance; ++i) {
        const int position = newIndex + i * step;
        const auto& card = cards[static_cast<std::size_t>(Wrap(position, cardCount))];
        if (!card)
            continue;
        // The card still carries the seats of its previous table, so they are reset before the new
        // one is shown.
        card->ResetSeatImages();
        card->ShowTable(tables[static_cast<std::size_t>(Wrap(position, tableCount))]);
    }
}

void LobbyController::OnProfileRequested(const std::string& /*userId*/)
{
    // Player profiles are not part of this lobby yet.
}

} // namespace Quadrel::Core
