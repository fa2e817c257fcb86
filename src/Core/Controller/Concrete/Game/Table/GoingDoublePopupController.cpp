/*
 * Feeds an open popup from two sources: stack positions handed in from outside, which are kept,
 * and tile ids read from the game model at each refresh. SetStackViews may run before the view
 * exists; OnViewLoaded then places the popup by the positions kept. From there model events drive
 * the refreshes, until the game state turns to Ending and the popup is closed through the context.
 */
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"

#include "Core/Contexts/IContext.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

GoingDoublePopupController::GoingDoublePopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                       Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)),
    _activeGameModel(serviceLocator->Get<ActiveGameModel>())
{
    ViewName = Core::ViewName::GoingDoublePopup;
}

Task<std::optional<ViewData>> GoingDoublePopupController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromMiddle<IGoingDoublePopup>(Core::ViewName::GoingDoublePopup);
}

void GoingDoublePopupController::OnViewLoaded()
{
    SetStackViews(_stackViews);
    UpdateTilesAtStack();
    // A non-empty WhileLoaded means that the handlers are already in place; adding them again
    // would refresh the popup twice for one event.
    if (!WhileLoaded.Empty())
        return;
    WhileLoaded.Add(_activeGameModel->OnThrowTile, this, [this](int, int, bool) { UpdateTilesAtStack(); });
    WhileLoaded.Add(_activeGameModel->OnPickTile, this, [this](bool fromPool, int, std::int64_t, bool) {
        // A tile from the pool leaves the discard stacks as they were, so only a draw from a stack
        // needs a refresh.
        if (!fromPool)
            UpdateTilesAtStack();
    });
    _activeGameModel->GameState.Subscribe(WhileLoaded, this, &GoingDoublePopupController::OnGameStateChanged);
}

void GoingDoublePopupController::OnViewUnloadStarted() {}

void GoingDoublePopupController::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state != ActiveGameModel::State::Ending)
        return;
    if (const auto context = Context.Lock())
        context->Close<IGoingDoublePopupController>();
}

void GoingDoublePopupController::SetStackViews(const TableStackViews& stackViews)
{
    _stackViews = stackViews;
    if (const auto popup = Popup())
        popup->SetStackViewPositions(_stackViews);
}

void GoingDoublePopupController::UpdateTilesAtStack()
{
    // Only a player who goes double opens the popup, so the local seat is never negative here.
    if (const auto popup = Popup())
        popup->UpdateTilesAtStacks(_activeGameModel->StackTileIds(), std::max(0, _activeGameModel->MyPosition));
}

} // namespace Quadrel::Core
