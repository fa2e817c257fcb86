#include "Core/Controller/Concrete/Lobby/MainController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Lobby/LobbyScreens.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

MainController::MainController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _userModel(serviceLocator->Get<UserModel>()),
    _roomsService(serviceLocator->Get<IRoomsService>()), _activeGameModel(serviceLocator->Get<ActiveGameModel>()),
    _requestService(serviceLocator->Get<IRequestService>()),
    _basicPopupManager(serviceLocator->Get<IBasicPopupManager>()),
    _applicationEventHandler(serviceLocator->Get<IApplicationEventHandler>()),
    _transitionManager(serviceLocator->Get<ITransitionManager>())
{
    ViewName = Core::ViewName::MainView;
}

Task<std::optional<ViewData>> MainController::LoadView()
{
    co_return co_await ViewGenerator->GetViewFromBottom<IMainView>(Core::ViewName::MainView);
}

void MainController::OnViewLoaded()
{
    const auto view = ViewAs<IMainView>();
    if (!view || !_roomsService)
        return;
    view->SetListener(Handle<IMainListener>(this));
    _roomsService->OnRoomsUpdated().Add(this, &MainController::OnRoomsUpdated);
    _roomsService->OnRoomCardsInfoChanged().Add(this, &MainController::OnRoomCardsChanged);
    _activeGameModel->OnGameInitCompleted.Add(this, [this](ActiveGameModel::GameMode) { OnGameInitCompleted(); });
    BuildMenuItems();
    RefreshCounts();
    _roomsService->StartInterval();
}

void MainController::OnViewUnloadStarted()
{
    if (!_roomsService)
        return;
    _roomsService->StopInterval();
    _roomsService->OnRoomsUpdated().RemoveAll(this);
    _roomsService->OnRoomCardsInfoChanged().RemoveAll(this);
    _activeGameModel->OnGameInitCompleted.RemoveAll(this);
}

void MainController::Focus()
{
    if (_roomsService && ViewLoaded())
        _roomsService->StartInterval();
}

void MainController::UnFocus()
{
    if (_roomsService)
        _roomsService->StopInterval();
}

void MainController::OnDisconnected()
{
    if (_roomsService)
        _roomsService->StopInterval();
}

void MainController::BuildMenuItems()
{
    _menuItems.clear();
    if (const auto& cards = _roomsService->GetRoomCards()) {
        for (const auto& card : *cards) {
            if (!card)
                continue;
            // The other modes' cards lead to screens that are not part of this lobby yet.
            MenuItemType type = MenuItemType::None;
            if (card->CardId == RoomCardId::Classic)
                type = MenuItemType::ClassicRooms;
            else if (card->CardId == RoomCardId::Plus)
                type = MenuItemType::SpecialRooms;
            else
                continue;
            auto item = std::make_shared<MenuItem>(type, card->Order);
            item->Mode = _userModel->Level < card->MinLevelForEntry ? MenuItemMode::Locked : MenuItemMode::Enter;
            item->LockMessage = Util::LocalizedFormat("open_at_x_level", card->MinLevelForEntry);
            item->IsSecondActive = _roomsService->HasAnyRoomForJoin(type);
            _menuItems.push_back(std::move(item));
        }
    }
    if (const auto view = ViewAs<IMainView>())
        view->SetMenuItems(_menuItems);
}

void MainController::RefreshCounts()
{
    const auto view = ViewAs<IMainView>();
    if (!view)
        return;
    view->SetCcu(_roomsService->TotalCcu());
    for (const auto& item : _menuItems) {
        item->MiddleContent = Util::NumberToString(_roomsService->GetActiveUserCount(item->Type));
        item->IsSecondActive = _roomsService->HasAnyRoomForJoin(item->Type);
        view->UpdateMenuItem(item);
    }
}

void MainController::OnRoomsUpdated()
{
    RefreshCounts();
}

void MainController::OnRoomCardsChanged()
{
    BuildMenuItems();
    RefreshCounts();
}

void MainController::OnGameInitCompleted()
{
    if (const auto transitions = _transitionManager.Lock())
        transitions->Switch(ContextInitializerType::Game, true);
}

void MainController::OnPlayNowButtonPressed()
{
    _activeGameModel->SourceValue = "play_now_lobby";
    _requestService->SendQuickPlay();
}

void MainController::SelectRooms(MenuItemType type)
{
    _roomsService->SetSelectedItemType(type);
    if (const auto context = Context.Lock())
        context->Open<ISelectRoomController>(SelectRoomControllerData{.IsFromRoomCard = true, .CardType = type});
}

void MainController::OnAndroidBack()
{
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("game_exit"))
                     .SetRightButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                     .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Check,
                                                     .ButtonAction = Weak(this,
                                                                          [this] {
                                                                              if (_applicationEventHandler)
                                                                                  _applicationEventHandler->Quit();
                                                                          }),
                                                     .IsDisposableOnAction = true})
                     .WithBackground()
                     .WithUniqueId("exit")
                     .Build();
    _basicPopupManager->CreateBasicPopup(std::move(popup), false);
}

} // namespace Quadrel::Core
