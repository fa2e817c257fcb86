/*
 * Runs the card on which a user steps through rooms and enters one. SetControllerData gathers the
 * rooms, OnViewLoaded picks the starting index, and RefreshView then draws the room at that index
 * after each step and each update from the rooms service. For a room that cannot be joined, LockOf
 * works out the cause from the user's own figures; when those show none, fresh figures are
 * requested once. Accepting passes the shown room to Join, which on success replaces the card with
 * the lobby screen and on refusal leaves it open under an error popup.
 */
#include "Core/Controller/Concrete/Lobby/SelectRoomController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <algorithm>
#include <utility>

namespace Quadrel::Core {

namespace {

// Localisation key of a room's name: id 12 gives "room_12".
std::string RoomNameKey(std::int32_t roomId)
{
    return "room_" + std::to_string(roomId);
}

// Fixes the format flags for the chip amounts in LockOf, so that its texts write them alike.
std::string FullChips(std::int64_t chips)
{
    return Util::ChipFormat(chips, false, true);
}

} // namespace

SelectRoomController::SelectRoomController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                           Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()), _roomsService(serviceLocator->Get<IRoomsService>()),
    _userModel(serviceLocator->Get<UserModel>()), _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()),
    _requestService(serviceLocator->Get<IRequestService>())
{
    ViewName = Core::ViewName::SelectRoomView;
}

// The list is emptied before the data is looked at, so a call without data leaves no rooms and the
// precondition fails.
void SelectRoomController::SetControllerData(std::optional<SelectRoomControllerData> data)
{
    DisposableBaseController::SetControllerData(data);
    _rooms.clear();
    if (!data)
        return;
    _openSource = data->CardType;
    _isFromRoomCard = data->IsFromRoomCard;
    if (_isFromRoomCard) {
        // Another card kind brings no rooms, which keeps the card from opening.
        if (_openSource == MenuItemType::ClassicRooms || _openSource == MenuItemType::SpecialRooms)
            _rooms = _roomsService->GetRooms(_openSource);
    } else if (_currentRoomModel) {
        // The card opened from inside a room shows that room alone; the copy keeps the card's room fixed while the
        // current room model is refilled behind it.
        auto room = New<RoomModel>();
        // The casts select RoomModel's own assignment, so the copy takes the room's fields and
        // nothing that CurrentRoomModel adds.
        static_cast<RoomModel&>(*room) = static_cast<const RoomModel&>(*_currentRoomModel);
        _rooms.push_back(std::move(room));
    }
    // With null entries gone, RefreshView can dereference an element without a test, and a list of
    // nothing but nulls counts as empty.
    std::erase(_rooms, nullptr);
}

Task<std::optional<ViewData>> SelectRoomController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromTop<ISelectRoomView>(Core::ViewName::SelectRoomView);
}

void SelectRoomController::OnViewLoaded()
{
    const auto view = ViewAs<ISelectRoomView>();
    if (!view)
        return;
    view->SetListener(Handle<ISelectRoomListener>(this));
    // The rooms are changed in place by the room list's refresh: the room on show is drawn again with it.
    _askedForFreshFigures = false;
    WhileLoaded.Add(_roomsService->OnRoomsUpdated(), this, &SelectRoomController::RefreshView);

    // Open on the highest room that the user may enter.
    _index = 0;
    // The last joinable room is taken as the highest, so this relies on the service's order. With
    // rooms A, B, C, D and joinable A, B, C, the card opens on C, index 2.
    const RoomList joinable = _roomsService->GetJoinableRooms(_openSource);
    if (!joinable.empty()) {
        // The search is by pointer and not by room id. The private copy made for a card opened
        // inside a room therefore has no match, and the index stays at 0, its only room.
        const auto found = std::find(_rooms.begin(), _rooms.end(), joinable.back());
        if (found != _rooms.end())
            _index = static_cast<int>(found - _rooms.begin());
    }
    RefreshView();
}

// Clamps for itself because RefreshView returns before its own clamp when there is no view, which
// can leave the index out of range. The empty case must go first: std::clamp needs a lower bound
// no greater than the upper, and an empty list would give 0 and -1.
RoomModelPtr SelectRoomController::ShownRoom() const
{
    if (_rooms.empty())
        return nullptr;
    return _rooms[static_cast<std::size_t>(std::clamp(_index, 0, static_cast<int>(_rooms.size()) - 1))];
}

// Reason collects flags, while Title and Description hold one text that later checks overwrite. A
// user at level 8 with 3000 chips, in a room that asks for level 10 and 5000 chips, gets both
// flags and a single text about both demands; LogicRuleEqualToAnd chooses between its "and" and
// "or" wording.
RoomLock SelectRoomController::LockOf(const RoomModel& room, std::int64_t chips, std::int64_t boughtChips,
                                      std::int32_t level)
{
    const bool chipsShort = chips < room.MinChips;
    // A MinBoughtChips below 1 makes no demand.
    const bool boughtShort = room.MinBoughtChips >= 1 && boughtChips < room.MinBoughtChips;
    // A bound of -1 is switched off. The edges differ: chips equal to MaxChips still pass, but a
    // level equal to MaxLevel does not, so with MaxLevel 20 the last level to pass is 19.
    const bool tooGood =
        (room.MaxChips != -1 && chips > room.MaxChips) || (room.MaxLevel != -1 && level >= room.MaxLevel);
    const bool levelShort = level < room.MinLevel;

    RoomLock lock;
    if (levelShort) {
        lock.Reason = RoomLockReason::NotEnoughLevel;
        lock.Title = Util::Localized("level_room_reject_title");
        lock.Description = Util::LocalizedFormat("level_room_reject", room.MinLevel);
    }
    if (boughtShort) {
        lock.Reason = lock.Reason | RoomLockReason::NotEnoughBoughtChips;
        // The text quotes the gap and not the whole demand: 500 asked and 200 bought gives 300.
        // The boughtShort test keeps it above zero.
        const std::string missing = FullChips(room.MinBoughtChips - boughtChips);
        if (levelShort && room.LogicRuleEqualToAnd) {
            lock.Title = Util::Localized("level_and_chip_room_reject_title");
            lock.Description = Util::LocalizedFormat("user_bought_and_level_room_reject", room.MinLevel, missing);
        } else if (levelShort) {
            lock.Title = Util::Localized("level_or_chip_room_reject_title");
            lock.Description = Util::LocalizedFormat("user_bought_or_level_room_reject", room.MinLevel, missing);
        } else {
            lock.Title = Util::Localized("user_bought_room_reject_title");
            lock.Description = Util::LocalizedFormat("user_bought_room_reject", missing);
        }
    }
    // Missing bought chips take precedence: their text stays, and NotEnoughChips is not even
    // flagged. Unlike above, the text here quotes the full minimum.
    if (chipsShort && !HasAny(lock.Reason, RoomLockReason::NotEnoughBoughtChips)) {
        lock.Reason = lock.Reason | RoomLockReason::NotEnoughChips;
        const std::string minChips = FullChips(room.MinChips);
        if (levelShort && room.LogicRuleEqualToAnd) {
            lock.Title = Util::Localized("level_and_chip_room_reject_title");
            lock.Description = Util::LocalizedFormat("level_and_chip_room_reject", room.MinLevel, minChips);
        } else if (levelShort) {
            lock.Title = Util::Localized("level_or_chip_room_reject_title");
            lock.Description = Util::LocalizedFormat("level_or_chip_room_reject", room.MinLevel, minChips);
        } else {
            lock.Title = Util::Localized("chip_room_reject_title");
            lock.Description = Util::LocalizedFormat("chip_room_reject", minChips);
        }
    }
    // Being over a limit is named only when no shortage was found, so it never mixes with the
    // other flags.
    if (tooGood && lock.Reason == RoomLockReason::None) {
        lock.Reason = RoomLockReason::TooGoodToPlay;
        lock.Title = Util::Localized("too_good_room_reject_title");
        lock.Description = Util::LocalizedFormat("too_good_room_reject", Util::Localized(RoomNameKey(room.Id)));
    }
    return lock;
}

void SelectRoomController::RefreshView()
{
    const auto view = ViewAs<ISelectRoomView>();
    if (!view || _rooms.empty())
        return;
    const int count = static_cast<int>(_rooms.size());
    // Step changes the index unchecked and relies on this line: next on the last of three rooms
    // gives 3, which becomes 2 again. It also covers a list that has shrunk.
    _index = std::clamp(_index, 0, count - 1);
    view->SetButtonsInteractable(_index > 0, _index < count - 1);

    const RoomModel& room = *_rooms[static_cast<std::size_t>(_index)];
    view->SetHeader(Util::Localized(_openSource == MenuItemType::SpecialRooms ? "special_rooms" : "classic_rooms"),
                    Util::Localized(RoomNameKey(room.Id)),
                    Util::LocalizedFormat("players_count_short", Util::ChipFormat(room.Users)));
    // CanJoin alone decides whether the room is open; LockOf merely explains a refusal and is not
    // consulted for a joinable room.
    if (room.CanJoin) {
        view->SetRoomContent(room.RoomType(), room.MinCost, room.MaxCost, room.MinChips, _isFromRoomCard,
                             _userModel->Level, room.MinLevel);
        return;
    }
    const RoomLock lock = LockOf(room, _userModel->Chips(), _userModel->BoughtChips, _userModel->Level);
    view->SetWarningContent(lock.Reason, lock.Description, lock.Title);
    // The warning has already been drawn without a cause; the update that follows the request
    // draws it again.
    if (lock.Reason == RoomLockReason::None)
        AskForFreshFigures();
    if (lock.Reason != RoomLockReason::None && room.RoomType() == RoomModel::SpecialRoomType::Plus)
        view->SetButtonsStatus(lock.Reason);
}

// The flag is set and its old value tested in one step. Without it, each redraw that still finds
// no cause would send both requests again, and their answers would bring the next redraw.
void SelectRoomController::AskForFreshFigures()
{
    // A lock without a cause means that the room list and the user's chips disagree: the list was made before the
    // chips last changed, or the chips are older than the list. Both are asked for once an opening, the chips
    // first, so that the room list that follows them redraws the room with figures that agree.
    if (std::exchange(_askedForFreshFigures, true) || !_requestService)
        return;
    Logger::Info("[SelectRoomController]: a locked room without a cause; asking for the chips and the rooms");
    _requestService->SendGetChips();
    _requestService->SendGetRooms();
}

void SelectRoomController::Step(int by)
{
    _index += by;
    RefreshView();
}

void SelectRoomController::OnPrevRoomButtonPressed()
{
    Step(-1);
}

void SelectRoomController::OnNextRoomButtonPressed()
{
    Step(1);
}

// CanJoin is not looked at here; the result of JoinRoom decides.
void SelectRoomController::OnAcceptButtonPressed()
{
    if (auto room = ShownRoom())
        Join(std::move(room));
}

// The room is taken by value, so the coroutine keeps hold of it during the wait even if the list
// changes.
Task<> SelectRoomController::Join(RoomModelPtr room)
{
    // The kind comes from the room's id and not from _openSource, so it fits the room whatever
    // card kind the open data named.
    _roomsService->SetSelectedItemType(RoomModel::IsSpecialRoom(room->Id) ? MenuItemType::SpecialRooms
                                                                          : MenuItemType::ClassicRooms);
    _currentRoomModel->PendingRoom = room;
    const JoinRoomResult result = co_await _roomsService->JoinRoom(room->Id);
    if (result == JoinRoomResult::Success) {
        // Locked into a local before closing, as the card's closing may end this controller and
        // its members with it.
        const auto context = Context.Lock();
        Close();
        if (context)
            context->Open<ILobbyController>();
        co_return;
    }
    Logger::Warn("[SelectRoomController]::[Join]: room " + std::to_string(room->Id) + " refused: " + EnumName(result));
    ShowGenericError();
}

void SelectRoomController::ShowGenericError()
{
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("generic_error"))
                     .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithBackground()
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void SelectRoomController::OnFindOpponentButtonPressed()
{
    _requestService->SendQuickPlay();
}

void SelectRoomController::OnStoreButtonPressed()
{
    Close();
    if (const auto context = Context.Lock())
        context->Open<IStoreController>();
}

void SelectRoomController::OnCloseButtonPressed()
{
    Close();
}

void SelectRoomController::Close()
{
    if (const auto context = Context.Lock())
        context->Close<ISelectRoomController>();
}

} // namespace Quadrel::Core
