/*
 * Runs the private table popup from its precondition to the answer of the server. The precondition
 * fills _rooms, loading the view selects the last of them, and Refresh derives the stake, the seat
 * count and the view's content from the room at _index. The view's callbacks then overwrite the
 * stake and the seat count, which Create reads. For a room card Create joins the shown room first
 * and asks for the table only after that has succeeded. The precondition has to run before the
 * view loads, because nothing else fills the room list.
 */
#include "Core/Controller/Concrete/Lobby/CreateTableController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/StoreEntry.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

constexpr std::string_view LogPrefix = "[CreateTableController]";

// The two kinds that fetch a list of joinable rooms and need a join before the table is made;
// MenuItemType::None stands for the room the player is already in.
bool IsRoomKind(MenuItemType source)
{
    return source == MenuItemType::ClassicRooms || source == MenuItemType::SpecialRooms;
}

} // namespace

CreateTableController::CreateTableController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()), _roomsService(serviceLocator->Get<IRoomsService>()),
    _userModel(serviceLocator->Get<UserModel>()), _activeGameModel(serviceLocator->Get<ActiveGameModel>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()), _storeData(serviceLocator->Get<StoreData>())
{
    ViewName = Core::ViewName::CreateTableView;
}

bool CreateTableController::IsPreconditionsSatisfied() const
{
    if (!ControllerOpenData)
        return false;
    const MenuItemType source = ControllerOpenData->Source;
    if (IsRoomKind(source)) {
        _rooms = _roomsService->GetJoinableRooms(source);
    } else if (source == MenuItemType::None) {
        // The current room itself, as the room model that the popup reads.
        _rooms = {std::static_pointer_cast<RoomModel>(_currentRoomModel)};
    }
    // Refusing an empty list here is what lets the popup assume a room to show once its view is
    // loaded.
    return !_rooms.empty();
}

Task<std::optional<ViewData>> CreateTableController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromTop<ICreateTableView>(Core::ViewName::CreateTableView);
}

bool CreateTableController::FromMainScreen() const
{
    // Any source but None counts, which is wider than the IsRoomKind test that decides whether a
    // join is needed.
    return _source != MenuItemType::None;
}

const RoomModelPtr& CreateTableController::ShownRoom() const
{
    // The method returns a reference, so an index outside the list needs a null pointer that
    // outlives the call.
    static const RoomModelPtr none;
    return _index >= 0 && _index < static_cast<int>(_rooms.size()) ? _rooms[static_cast<std::size_t>(_index)] : none;
}

void CreateTableController::OnViewLoaded()
{
    const auto view = ViewAs<ICreateTableView>();
    if (!view)
        return;
    _source = ControllerOpenData ? ControllerOpenData->Source : MenuItemType::None;
    view->SetListener(Handle<ICreateTableListener>(this));
    // The highest room the player may join comes first.
    _index = static_cast<int>(_rooms.size()) - 1;
    Refresh();
}

void CreateTableController::Refresh()
{
    const auto view = ViewAs<ICreateTableView>();
    // With an empty list the clamp below would get an upper bound of -1 under its lower bound of
    // 0, which std::clamp does not allow.
    if (!view || _rooms.empty())
        return;
    // The previous and next handlers step the index without a check, so it is brought back here:
    // with 3 rooms, 3 becomes 2 and -1 becomes 0.
    _index = std::clamp(_index, 0, static_cast<int>(_rooms.size()) - 1);
    const RoomModel& room = *ShownRoom();
    const RoomModel::SpecialRoomType type = room.RoomType();
    // The stake starts at the most the player can put up: a room maximum of 5000 and 3000 chips
    // give 3000.
    const std::int64_t maximum = std::min(room.MaxCost, _userModel->Chips());
    _stake = maximum;
    // Stake and seat count start afresh at each room change, so a choice made for the previous
    // room is lost. The Plus room starts at 2 seats, the others at 4.
    _playerCount = type == RoomModel::SpecialRoomType::Plus ? MinPlayer : MaxPlayer;

    view->SetHeader(Util::Localized(_source == MenuItemType::SpecialRooms ? "special_rooms" : "classic_rooms"),
                    Util::Localized("room_" + std::to_string(room.Id)),
                    Util::LocalizedFormat("players_count_short", Util::ChipFormat(room.Users)));
    view->SetRoomContent({.RoomType = type,
                          .MinStake = room.MinCost,
                          .MaxStake = maximum,
                          .FromMainScreen = FromMainScreen(),
                          .MinLevel = room.MinLevel,
                          .UserChips = _userModel->Chips()});
    // The popup opens on the last room, so with 3 rooms the index is 2 and only the previous
    // button is enabled.
    view->SetButtonsInteractable(_index > 0, _index < static_cast<int>(_rooms.size()) - 1);
}

void CreateTableController::OnPrevTableButtonPressed()
{
    --_index;
    Refresh();
}

void CreateTableController::OnNextTableButtonPressed()
{
    ++_index;
    Refresh();
}

void CreateTableController::OnCloseRequested()
{
    if (const auto context = Context.Lock())
        context->Close<ICreateTableController>();
}

// The task is dropped, so nobody sees how it ends; Create and OnCreateResult have to show failures
// themselves.
void CreateTableController::OnCreateRequested()
{
    (void)Create();
}

Task<> CreateTableController::Create()
{
    // A copy and not a reference, because ShownRoom refers into _rooms, which another opening can
    // rebuild while the calls below are awaited.
    const RoomModelPtr room = ShownRoom();
    if (!room)
        co_return;
    // Copied before the first wait: the view can still change both members while the join is
    // running, and the table should get the values of the press.
    const std::int64_t stake = _stake;
    const std::int32_t seats = _playerCount;
    // A room card's kind joins the shown room first; any other opening creates in the room the player is in.
    if (IsRoomKind(_source)) {
        // The kind comes from the room's own id and not from _source, so the selected list is the
        // one this room belongs to.
        _roomsService->SetSelectedItemType(RoomModel::IsSpecialRoom(room->Id) ? MenuItemType::SpecialRooms
                                                                              : MenuItemType::ClassicRooms);
        // Set before the request goes out, so the room is in place whenever the answer arrives.
        _currentRoomModel->PendingRoom = room;
        const Task<JoinRoomResult> joining = _roomsService->JoinRoom(room->Id);
        co_await WhenAny({Task<>(joining)});
        // The outcome is read from the task after the wait, and a join that did not succeed as a
        // task has no result to read, so it counts as GenericError.
        const JoinRoomResult joined = joining.IsSucceeded() ? joining.Result() : JoinRoomResult::GenericError;
        // Leaves before the active game model is touched, so a refused join does not mark the
        // player as the owner of a table.
        if (joined != JoinRoomResult::Success) {
            Logger::Info(std::string(LogPrefix) + " join room failed: " + std::string(EnumName(joined)));
            ShowGenericErrorPopup();
            co_return;
        }
        _activeGameModel->SourceValue = "create_table_lobby";
    } else {
        _activeGameModel->SourceValue = CreateTableSource(LobbyTrackingName(_currentRoomModel->SpecialRoomType));
    }
    // Filled in before the table is requested, so that the game can read the ownership and the
    // cost as soon as the table exists.
    _activeGameModel->AmITableOwner = true;
    _activeGameModel->AmICreateTable = true;
    _activeGameModel->GameCost = stake;
    const Task<CreateTableStatus> created = _roomsService->CreateTable(TableName, seats, stake);
    co_await WhenAny({Task<>(created)});
    OnCreateResult(created);
}

void CreateTableController::OnCreateResult(const Task<CreateTableStatus>& result)
{
    const bool completed = result.IsSucceeded();
    // Result is read only from a task that succeeded; any other end is treated like a generic
    // refusal.
    const CreateTableStatus status = completed ? result.Result() : CreateTableStatus::GenericError;
    Logger::Info(std::string(LogPrefix) + " create table: completed " + (completed ? "True" : "False") + ", result " +
                 std::string(EnumName(status)));
    switch (status) {
    // Success needs no step here, and the popup is not closed by this method.
    case CreateTableStatus::Success: return;
    // Both refusals concern the stake against the player's chips, so they lead to the offer of the
    // store and not to the plain error.
    case CreateTableStatus::GamesCostBelowMinBet:
    case CreateTableStatus::ChipBellowGameCost: ShowNotEnoughPopup(); return;
    default: ShowGenericErrorPopup(); return;
    }
}

void CreateTableController::ShowNotEnoughPopup()
{
    // The popup outlives this one, which closes once the store opens over it.
    auto popup = StoreEntry::ShortfallPopup(
        Util::Localized("room_not_enough_chips"), [context = Context, storeData = _storeData] {
            // Works on captured copies of the context handle and the store data, never on this
            // controller; with either gone the button does nothing.
            if (const auto open = context.Lock(); open && storeData)
                StoreEntry::OpenForShortfall(*open, *storeData, "create_table_lobby");
        });
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

void CreateTableController::ShowGenericErrorPopup()
{
    // The button has no action of its own and only disposes of this message.
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("generic_error"))
                     .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .WithOnTop()
                     .WithBackground()
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

} // namespace Quadrel::Core
