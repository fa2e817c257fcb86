#pragma once

#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/View/Interface/Lobby/ITableFilterListener.h"
#include "Core/View/Interface/Lobby/ITableFilterView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class ITableFilter;
class ITrackService;
class TableFilterOptions;
class UserModel;

/// The table filter popup of a room's table list: edits the room's filter options, narrows the shown tables at once
/// on confirming, and has the table list ask the server again with the new bet range. A range picked in the list
/// holds even when the popup is closed without confirming; the table size only on confirming.
class TableFilterController final : public DisposableBaseController<>,
                                    public ITableFilterController,
                                    public ITableFilterListener,
                                    public IBackButtonClickable
{
public:
    TableFilterController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    /// A room without a bet split has no filter options, and nothing to filter.
    bool IsPreconditionsSatisfied() const override;
    void OnAndroidBack() override { OnCloseRequested(); }

    void OnFilterSelected() override;
    void OnCloseRequested() override;
    void OnBetOptionChanged(int index) override;
    void OnPlayerCountChanged(TablePlayerCountFilter filter) override { _playerCountFilter = filter; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override { _options.reset(); }

private:
    std::shared_ptr<ITableFilter> _tableFilter;
    std::shared_ptr<CurrentRoomModel> _currentRoomModel;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<UserModel> _userModel;

    std::shared_ptr<TableFilterOptions> _options;
    TablePlayerCountFilter _playerCountFilter = TablePlayerCountFilter::All;
};

} // namespace Quadrel::Core
