/*
 * Loads the rack view that suits the kind of table, passes the player's going-double state on to
 * it and answers the request to go double. The load callback stores the view and hands it this
 * controller and the current state; later changes arrive through the model's events. Going double
 * takes a confirming popup whose right button sends the request. Nothing is marked as doubled
 * here: the view changes when the model's event comes.
 */
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"

#include "Core/Contexts/Game/IGameContext.h"
#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/Table/IGoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

BasicPlayerRackController::BasicPlayerRackController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                     Handle<IContext> context) :
    RemotePlayerRack(serviceLocator, std::move(context)), _basicPopupManager(serviceLocator->Get<IBasicPopupManager>())
{
    // Without a game model there is no seat to take the user id from, so neither the id is set nor
    // the event followed.
    if (!ActiveGameModel)
        return;
    SetUserIdFromPosition(ActiveGameModel->MyPosition);
    // Followed from the start, and like the rest no more once the first view is unloaded.
    WhileLoaded.Add(ActiveGameModel->OnPlayerGoingDouble, this, &BasicPlayerRackController::OnPlayerGoingDouble);
}

BasicPlayerRackController::~BasicPlayerRackController() = default;

namespace {

ViewName RackViewName(ActiveGameModel::GameMode mode)
{
    // Two modes have a rack view of their own; every other mode, one added later included, falls
    // back to the plain rack.
    switch (mode) {
    case ActiveGameModel::GameMode::Vured: return ViewName::VuredRack;
    case ActiveGameModel::GameMode::Vedozo: return ViewName::VedozoRack;
    default: return ViewName::Rack;
    }
}

} // namespace

Task<std::optional<ViewData>> BasicPlayerRackController::LoadView()
{
    return LoadWorldView<IPlayerRackView>(ViewGenerator, RackViewName(ActiveGameModel->GameType),
                                          Weak(this, [this](const ObjectViewData& data) {
                                              RackView = As<IRackView>(data.ObjectView);
                                              if (const auto view = GetRackView()) {
                                                  view->SetRack(Handle<IRack>(this), ActiveGameModel->GameType);
                                                  // Handed over on loading because the event tells
                                                  // only of a change: a player who was going double
                                                  // before this view existed would otherwise not be
                                                  // shown so.
                                                  view->SetGoingDoubleState(ActiveGameModel->AmIGoingDouble);
                                              }
                                          }));
}

void BasicPlayerRackController::OnViewLoaded()
{
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnIllegalState, this, &BasicPlayerRackController::OnModelIllegalStateRebuild);
}

void BasicPlayerRackController::OnViewUnloadStarted()
{
    // The view is reset while the handle still reaches it; the handle itself is cleared last,
    // after the base class's unload step.
    if (const auto view = GetRackView())
        view->Reset();
    RemotePlayerRack::OnViewUnloadStarted();
    RackView.Reset();
}

void BasicPlayerRackController::OnModelIllegalStateRebuild()
{
    RebuildFromModel();
}

void BasicPlayerRackController::OnPlayerGoingDouble(int position)
{
    // The event carries a seat, and a double by another seat must not change this player's rack.
    if (position != ActiveGameModel->MyPosition)
        return;
    if (const auto view = PlayerRackView())
        view->OnPlayerGoDouble();
}

// Has two uses. For a player already going double it toggles the popup and then calls `onDouble`;
// otherwise it only asks for confirmation, and `onDouble` is not called.
void BasicPlayerRackController::GoToDouble(std::function<void()> onDouble, bool /*show*/)
{
    if (ActiveGameModel->AmIGoingDouble) {
        // The button shows and hides the strips of the tiles under each discard stack.
        if (const auto context = Context.Lock()) {
            if (context->IsOpen<GoingDoublePopupController>()) {
                context->Close<IGoingDoublePopupController>();
            } else if (const auto popup = context->Open<IGoingDoublePopupController>()) {
                if (const auto table = As<IGameContext>(context))
                    popup->SetStackViews(table->StackViews());
            }
        }
        // Runs even when the context is gone or the popup did not open.
        if (onDouble)
            onDouble();
        return;
    }
    // A spectator, or a player at a table with no active game, has nothing to double, so no popup
    // is made.
    if (ActiveGameModel->AmISpectator() || !ActiveGameModel->IsGameActive || !_basicPopupManager)
        return;
    // The popup's own buttons hold its manager weakly: a manager keeps its popups, and so their buttons.
    const std::weak_ptr<IBasicPopupManager> popups = _basicPopupManager;
    // Copied into the button's callback, which therefore needs nothing of this controller when it
    // is pressed.
    const auto requests = RequestService;
    BasicPopupModel::Builder builder;
    builder.SetMessage(Util::Localized("double"))
        .SetLeftButton({PopupButtonType::Close, std::string(),
                        [popups] {
                            if (const auto manager = popups.lock())
                                manager->Dispose();
                        }})
        .SetRightButton({PopupButtonType::Check, std::string(), [popups, requests] {
                             if (requests)
                                 requests->SendGoToDouble();
                             if (const auto manager = popups.lock())
                                 manager->Dispose();
                         }});
    _basicPopupManager->CreateBasicPopup(builder.Build(), false);
}

} // namespace Quadrel::Core
