/*
 * Drives the popup that narrows a room's tables by bet range and table size. It works on the
 * filter options object of the current room: a picked range goes into that object at once, while
 * the table size waits in the controller until the user confirms. Confirming filters the tables
 * already at hand, reports the choice, closes the popup and last of all tells the room model that
 * the filter has changed.
 */
#include "Core/Controller/Concrete/Lobby/TableFilterController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/ITableFilter.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

TableFilterController::TableFilterController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                             Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _tableFilter(serviceLocator->Get<ITableFilter>()),
    _currentRoomModel(serviceLocator->Get<CurrentRoomModel>()), _trackService(serviceLocator->Get<ITrackService>()),
    _userModel(serviceLocator->Get<UserModel>())
{
    ViewName = Core::ViewName::TableFilterView;
}

bool TableFilterController::IsPreconditionsSatisfied() const
{
    return _currentRoomModel && _currentRoomModel->GetFilterOptions() != nullptr;
}

Task<std::optional<ViewData>> TableFilterController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromTop<ITableFilterView>(Core::ViewName::TableFilterView);
}

void TableFilterController::OnViewLoaded()
{
    const auto view = ViewAs<ITableFilterView>();
    // Fetched here and not carried over from the precondition check, since the view loads
    // asynchronously and the current room may change in between.
    _options = _currentRoomModel->GetFilterOptions();
    if (!view || !_options)
        return;
    view->SetListener(Handle<ITableFilterListener>(this));
    _playerCountFilter = TablePlayerCountFilter::All;
    view->SetBetParameters(_options->BetOptionIndex(), _options->GetBetOptionsText(), _options->PlayerCountFilter);

    const RoomModel& room = *_currentRoomModel;
    view->SetRoomContent({
        .RoomType = room.RoomType(),
        .Header = Util::Localized(RoomModel::IsSpecialRoom(room.Id) ? "special_rooms" : "classic_rooms"),
        .RoomName = Util::Localized("room_" + std::to_string(room.Id)),
        // The bare count here, unlike the other lobby popups.
        .PlayerCount = Util::LocalizedFormat("players_count_short", std::to_string(room.Users)),
        .MinStake = Util::LocalizedFormat("create_table_min_stake", Util::NumberToString(room.MinCost)),
        .MinLevel = room.MinLevel,
    });
}

// The options are held from OnViewLoaded until unloading starts; a change outside that span is
// ignored.
void TableFilterController::OnBetOptionChanged(int index)
{
    if (_options)
        _options->OnBetOptionChangedByUser(index);
}

void TableFilterController::OnFilterSelected()
{
    if (!_options)
        return;
    _options->PlayerCountFilter = _playerCountFilter;
    // The range was put into the options by OnBetOptionChanged, so only the table size had to be
    // stored first.
    const BetRange range = _options->GetCurrentBetRange();
    _tableFilter->ApplyBetRangeFilter(*_currentRoomModel->Tables, range, _playerCountFilter);
    Logger::Info("[TableFilterController]::OnFilterSelected; betRange: {0}, playerCount: {1}",
                 std::to_string(range.Min) + " - " + std::to_string(range.Max), EnumName(_playerCountFilter));
    if (_trackService) {
        // The range is sent as "min:max", so 100 to 200 becomes "100:200".
        _trackService->Track({.Counter = "click",
                              .Kingdom = LobbyTrackingName(_currentRoomModel->SpecialRoomType),
                              .Phylum = "filter_tables",
                              .Class = std::to_string(range.Min) + ":" + std::to_string(range.Max),
                              .Genus = _userModel ? _userModel->Genus() : ""});
    }
    // The room stays reachable through the model after this popup has closed.
    const auto room = _currentRoomModel;
    // Closing comes before the announcement and may end this controller, so the last call goes
    // through the local pointer and not through a member.
    OnCloseRequested();
    room->InvokeFilterChanged();
}

// The Android back button ends here too, so both ways out leave the options alike.
void TableFilterController::OnCloseRequested()
{
    if (const auto context = Context.Lock())
        context->Close<ITableFilterController>();
}

} // namespace Quadrel::Core
