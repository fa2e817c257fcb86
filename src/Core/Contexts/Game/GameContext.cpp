/*
 * Builds and runs the table screen: it loads the tile pool, creates the board, the seats, the
 * popups and the game controller that fits the table's mode, then links them once they have
 * loaded. ShowMain starts the build and keeps its task, which ReArrangeAllGameItemConnections
 * awaits before it rewires the table for a changed seat. Both work on the same board and seat
 * array and read the ActiveGameModel afresh, and after each wait they check for disposal before
 * touching the table again. Dispose hands back what the table lent to services that outlive it.
 */
#include "Core/Contexts/Game/GameContext.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Controller/Concrete/Animations/SeatCurrencyAnimator.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Friends/FriendRequestIncomingController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"
#include "Core/Controller/Concrete/Game/Chat/ChatController.h"
#include "Core/Controller/Concrete/Game/Chat/SpectatorBubbleController.h"
#include "Core/Controller/Concrete/Game/CornerStackController.h"
#include "Core/Controller/Concrete/Game/InfoBar/InfoBarController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/Popups/EndGamePopupController.h"
#include "Core/Controller/Concrete/Game/Popups/IStartGamePopUpController.h"
#include "Core/Controller/Concrete/Game/Popups/StartGamePopUpController.h"
#include "Core/Controller/Concrete/Game/RemotePlayerPool.h"
#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"
#include "Core/Controller/Concrete/Game/Seat/IBasicGameBottomProfileController.h"
#include "Core/Controller/Concrete/Game/Seat/IBasicGameProfileController.h"
#include "Core/Controller/Concrete/Game/SeatRackController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/Table/BasicGameController.h"
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/Table/IGoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/TableBoard.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Controller/Concrete/Gift/GiftAnimationController.h"
#include "Core/Controller/Concrete/Gift/IGiftAnimationController.h"
#include "Core/Controller/Concrete/LevelUp/LevelUpController.h"
#include "Core/Controller/Concrete/Privacy/BanPopupController.h"
#include "Core/Controller/Concrete/Privacy/GdprPopupController.h"
#include "Core/Controller/Concrete/Profile/UserProfileController.h"
#include "Core/Controller/Concrete/Settings/SettingsController.h"
#include "Core/Controller/Concrete/Store/StoreController.h"
#include "Core/Controller/Concrete/TableInvitation/InviteToTableController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoGameController.h"
#include "Core/Controller/Concrete/Vedozo/VedozoGameEndPopUpController.h"
#include "Core/Controller/Concrete/Vip/VipCenterController.h"
#include "Core/Controller/Concrete/Vip/VipFaqController.h"
#include "Core/Controller/Concrete/Vured/IVuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredAnimationManager.h"
#include "Core/Controller/Concrete/Vured/VuredGameController.h"
#include "Core/Controller/Concrete/Vured/VuredGameEndPopupController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Remote/Game/GameResponseFactory.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimatorHost.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/Service/TimeBonus/ITimeBonusManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// Completes when `task` has, whatever its outcome.
Task<> Ended(const Task<>& task)
{
    // The callback holds a copy of the source and ignores the finished task, so a failed load
    // completes this one normally and its error does not reach whoever waits.
    const TaskCompletionSource<> ended;
    task.Callback([ended](const Task<>&) { ended.TrySetResult(); });
    return ended.GetTask();
}

} // namespace

// The task is kept as well as returned, because a rearrangement can be asked for while the table
// is still loading and has to wait for the same build.
Task<> GameContext::ShowMain(ContextType /*previous*/)
{
    _gameInitializeTask = Build();
    return _gameInitializeTask;
}

// The order matters: tile pool, board, pieces, then the linking that needs them all. Dispose can
// run during either wait, so the build stops after a wait once the context is disposed.
Task<> GameContext::Build()
{
    // Keeps the context alive across the waits below, even if its owner lets go of it meanwhile.
    const auto pin = Self(this);
    // The gift catalogue and pictures load beside the table; a table whose gifts cannot be read opens without them.
    std::vector<Task<>> shown;
    if (const auto gifts = ServiceLocator->Get<IGiftInfoProvider>())
        shown.push_back(Ended(gifts->Init()));
    if (const auto giftSprites = ServiceLocator->Get<IGiftSpriteProvider>())
        shown.push_back(Ended(giftSprites->Init()));
    // Awaited on its own, before the board exists, so that the board and the racks start with an
    // initialized pool.
    if (const auto tilePool = ServiceLocator->Get<ITilePool>())
        co_await tilePool->Initialize();
    // Without this check a context closed during the wait would create a board and controllers
    // after its own clean-up.
    if (IsDisposed())
        co_return;
    // The context owns the board, so the board gets a weak handle back; a shared pointer here
    // would form a cycle that keeps both alive.
    _board = New<TableBoard>(ServiceLocator, Handle<IContext>(this));
    RegisterBoard();
    // A ban reported at the table shows its notice here.
    Add<IBanPopupController>(New<BanPopupController>(ServiceLocator, Handle<IContext>(this)));
    Add<IGdprPopupController>(New<GdprPopupController>(ServiceLocator, Handle<IContext>(this)));
    Add<IFeedbackController>(New<FeedbackController>(ServiceLocator, Handle<IContext>(this), true));
    Add<ISettingsController>(New<SettingsController>(ServiceLocator, Handle<IContext>(this)));
    Add<IStoreController>(New<StoreController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipCenterController>(New<VipCenterController>(ServiceLocator, Handle<IContext>(this)));
    Add<IVipFaqController>(New<VipFaqController>(ServiceLocator, Handle<IContext>(this)));
    shown.push_back(_board->Show());
    shown.push_back(BuildTablePieces());
    // The gift loads were wrapped by Ended, the board and the pieces were not, so only a failure
    // of those two can break off the build here.
    co_await WhenAll(std::move(shown));
    if (IsDisposed())
        co_return;
    // From here on the steps rely on finished loads: the stacks need their views,
    // FollowVuredStacks needs the animation manager registered by BuildTablePieces, and
    // DeactivateUnusedSeats needs the filled seat array.
    _board->LinkFullTable();
    FollowVuredStacks();
    DeactivateUnusedSeats();
    // The seats took their positions from the model before the wait; for a spectator they are set
    // again from what the model says now.
    if (const auto model = ServiceLocator->Get<ActiveGameModel>(); model && model->AmISpectator())
        PlaceSeats();
    // Comes last, when the board is linked and the seats are in place.
    if (const auto model = ServiceLocator->Get<ActiveGameModel>())
        model->PrepareRackWhenReconnect();
}

// Creates the seats and the controllers, registers each under the key by which the others find it,
// and then shows those that belong to the table from the start. It finishes only after their views
// have loaded and, where there is a chest, after the time bonus is created.
Task<> GameContext::BuildTablePieces()
{
    const auto pin = Self(this);
    const auto model = ServiceLocator->Get<ActiveGameModel>();
    // A negative position, or no model, counts as seat 0, so the remainder below stays in range.
    const int local = model && model->MyPosition >= 0 ? model->MyPosition : 0;
    const auto seat = [&](ViewName view, int offset) {
        return New<BasicGameProfileController>(ServiceLocator, Handle<IContext>(this), view,
                                               (local + offset) % ActiveGameModel::SeatCount);
    };
    // The local player sits at the bottom and the others follow by offset. With four seats and a
    // local position of 2, bottom gets 2, right 3, top (2 + 2) % 4 = 0 and left 1.
    const auto bottom = seat(ViewName::BasicGameProfileViewBottom, 0);
    const auto right = seat(ViewName::BasicGameProfileViewRight, 1);
    const auto top = seat(ViewName::BasicGameProfileViewTop, 2);
    const auto left = seat(ViewName::BasicGameProfileViewLeft, 3);
    // The order has to match the TableBoard places used as indexes elsewhere; PlaceSeats also
    // relies on the index being the offset from the local seat.
    _seats = {bottom, right, top, left};
    Add<IBasicGameBottomProfileController>(bottom);
    Add<IBasicGameRightProfileController>(right);
    Add<IBasicGameTopProfileController>(top);
    Add<IBasicGameLeftProfileController>(left);
    // The host outlives this table, so the animator is kept in a field for Dispose to take exactly
    // this one out again.
    if (const auto flyIns = ServiceLocator->Get<ICurrencyAnimatorHost>()) {
        _seatAnimator = New<SeatCurrencyAnimator>(bottom);
        flyIns->SetAnimator(_seatAnimator);
    }

    // A Vedozo table has no such popup, which is why ReArrangeAllGameItemConnections looks it up
    // with TryGet; Get would throw there.
    if (!model || model->GameType != ActiveGameModel::GameMode::Vedozo)
        Add<IGoingDoublePopupController>(New<GoingDoublePopupController>(ServiceLocator, Handle<IContext>(this)));
    Add<IInviteToTableController>(New<InviteToTableController>(ServiceLocator, Handle<IContext>(this)));
    Add<IFriendRequestIncomingController>(New<FriendRequestIncomingController>(ServiceLocator, Handle<IContext>(this)));
    Add<IUserProfileController>(New<UserProfileController>(ServiceLocator, Handle<IContext>(this)));

    // A Vured table and a race table have their own controllers and end popups; every other kind is run by the
    // classic controller.
    std::shared_ptr<BaseGameController> game;
    if (model && model->GameType == ActiveGameModel::GameMode::Vured) {
        ServiceLocator->Add<IVuredAnimationManager>(
            New<VuredAnimationManager>(model, ServiceLocator->Get<VuredTileHelper>()));
        game = New<VuredGameController>(ServiceLocator, Handle<IContext>(this));
        Add<IVuredGameEndPopupController>(New<VuredGameEndPopupController>(ServiceLocator, Handle<IContext>(this)));
    } else if (model && model->GameType == ActiveGameModel::GameMode::Vedozo) {
        // A race table ends with the race's own result, which leads back to the race lobby.
        game = New<VedozoGameController>(ServiceLocator, Handle<IContext>(this));
        Add<IVedozoGameEndController>(New<VedozoGameEndPopUpController>(ServiceLocator, Handle<IContext>(this)));
    } else {
        // This branch also serves a table without a model, since both tests above require one.
        game = New<BasicGameController>(ServiceLocator, Handle<IContext>(this));
        // The classic table's popups between hands, opened by its controller's popup sequencer.
        Add<EndGamePopupController>(New<EndGamePopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IStartGamePopUpController>(New<StartGamePopUpController>(ServiceLocator, Handle<IContext>(this)));
    }
    // Kept beside the registration so that the back key reaches the controller without a lookup,
    // whichever of the three classes it is.
    _gameController = game;
    Add<IGameController>(game);

    // The popups opened on request; the info bar is there for the whole table screen.
    Add<ILevelUpController>(New<LevelUpController>(ServiceLocator, Handle<IContext>(this)));
    const auto chat = New<ChatController>(ServiceLocator, Handle<IContext>(this));
    Add<ChatController>(chat);
    const auto infoBar = New<InfoBarController>(ServiceLocator, Handle<IContext>(this));
    Add<InfoBarController>(infoBar);
    const auto spectatorBubble = New<SpectatorBubbleController>(ServiceLocator, Handle<IContext>(this));
    Add<ISpectatorChatBubble>(spectatorBubble);

    // The four seats are only shown, while the game, info bar, bubble and chat are also opened,
    // which enters them among the context's open controllers.
    std::vector<Task<>> shown;
    for (const auto& controller : {bottom, right, top, left})
        shown.push_back(controller->Show());
    OpenController(game);
    shown.push_back(game->Show());
    OpenController(infoBar);
    shown.push_back(infoBar->Show());
    OpenController(spectatorBubble);
    shown.push_back(spectatorBubble->Show());
    // The chat is loaded with the table, so that its transcript is there for a report from the start, and closed
    // again before play: the chat button only slides it in.
    OpenController(chat);
    shown.push_back(chat->Show());
    co_await WhenAll(std::move(shown));
    if (IsDisposed())
        co_return;
    // Has to follow the wait: closed any earlier, the chat would not have finished loading its
    // view.
    Close<ChatController>();
    bottom->SetSpectatorPosition(model && model->AmISpectator());
    const auto timeBonus = ServiceLocator->Get<ITimeBonusManager>();
    // Only Default and Vured tables have a chest. A Vedozo table, or one without a model, ends
    // here without waiting for the time bonus.
    const bool hasChest = model && (model->GameType == ActiveGameModel::GameMode::Default ||
                                    model->GameType == ActiveGameModel::GameMode::Vured);
    if (timeBonus && hasChest)
        co_await timeBonus->CreateTimeBonus(
            Handle<IContext>(this), bottom->GetPosition(),
            Weak(bottom.get(), &BasicGameProfileController::GetOnTimeBonusAnimationEnded));
}

// Gives each seat on screen the server position it stands for, counted from the local player. With
// four seats and a local position of 3, the bottom shows 3, right (3 + 1) % 4 = 0, top 1 and left
// 2. Seats that have not been made are skipped.
void GameContext::PlaceSeats()
{
    const auto model = ServiceLocator->Get<ActiveGameModel>();
    if (!model)
        return;
    const int local = model->MyPosition >= 0 ? model->MyPosition : 0;
    for (int place = 0; place < ActiveGameModel::SeatCount; ++place)
        if (const auto& seat = _seats[static_cast<std::size_t>(place)])
            seat->SetTableBackendPosition((local + place) % ActiveGameModel::SeatCount);
}

// Takes away the seats that the mode leaves empty. A Default table for two and every Vedozo,
// ContinuousPlay or WatchPlay table keep bottom and top; a Default table for three loses only the
// left; a Default table for four and a Vured table keep all.
void GameContext::DeactivateUnusedSeats()
{
    const auto model = ServiceLocator->Get<ActiveGameModel>();
    // The four seats are assigned together, so finding the right one proves that the left one is
    // there too.
    if (!model || !_seats[TableBoard::Right])
        return;
    using Mode = ActiveGameModel::GameMode;
    // The player limit counts only in Default mode; the other three modes have two seats whatever
    // the limit says.
    const bool twoSeats = (model->GameType == Mode::Default && model->MaxPlayerCount == 2) ||
                          model->GameType == Mode::Vedozo || model->GameType == Mode::ContinuousPlay ||
                          model->GameType == Mode::WatchPlay;
    if (twoSeats) {
        _seats[TableBoard::Left]->Deactivate();
        _seats[TableBoard::Right]->Deactivate();
        // Nobody sits at the sides of a two-seat table: their racks go with their seats.
        for (const auto place : {TableBoard::Left, TableBoard::Right})
            if (const auto& rack = _board ? _board->GetRack(place) : nullptr)
                if (const auto view = rack->GetRackView())
                    static_cast<void>(view->Hide());
    } else if (model->GameType == Mode::Default && model->MaxPlayerCount == 3) {
        _seats[TableBoard::Left]->Deactivate();
    }
}

// Gives the Vured animations the views they work on, and does nothing where no animation manager
// is registered. It runs after the build and again after each relinking, because taking a seat can
// bring new pieces with new views.
void GameContext::FollowVuredStacks()
{
    const auto animations = ServiceLocator->Get<IVuredAnimationManager>();
    if (!animations)
        return;
    // A watcher's bottom rack is another player's and lays out no winning hand.
    Handle<IPlayerRackView> rackView;
    if (_board)
        if (const auto& rack = _board->GetRack(TableBoard::Bottom))
            rackView = Handle<IPlayerRackView>(As<IPlayerRackView>(rack->GetRackView()));
    // The rack handle stays empty when there is no board or rack, or when the rack's view is not
    // an IPlayerRackView; the stacks are passed on all the same.
    animations->Initialize(rackView, StackViews());
}

// The result is indexed by TableBoard::Corner, so a corner without a stack keeps an empty handle
// in its own slot and does not shift the others.
std::array<Handle<IStackPileView>, 4> GameContext::StackViews() const
{
    std::array<Handle<IStackPileView>, 4> views;
    if (!_board)
        return views;
    for (int corner = TableBoard::BottomRight; corner <= TableBoard::BottomLeft; ++corner)
        if (const auto& stack = _board->GetStack(static_cast<TableBoard::Corner>(corner)))
            views[static_cast<std::size_t>(corner)] = stack->GetStackView();
    return views;
}

// Rewires a table that is already on screen after the local player's position or role has changed.
// A watcher who has become a player first gets pieces of their own; after that, board links, Vured
// views, seat positions and popup views are all refreshed from the current model.
Task<> GameContext::ReArrangeAllGameItemConnections()
{
    const auto pin = Self(this);
    // A call that comes during the first build waits for it, since the board and the seats are
    // still being made.
    if (_gameInitializeTask)
        co_await _gameInitializeTask;
    // There is no board if the build stopped early or was not started, and then there is nothing
    // to rewire.
    if (!_board || IsDisposed())
        co_return;
    const auto model = ServiceLocator->Get<ActiveGameModel>();
    // The board still watches while the model already says player: this is the one case that needs
    // new pieces. A player who merely reconnects goes straight to the relinking.
    if (model && !model->AmISpectator() && _board->IsWatching()) {
        // Messages wait while the player's own pieces load, so that none reaches a rack before it is linked.
        const auto remoteLayer = ServiceLocator->Get<IRemoteLayer>();
        if (remoteLayer)
            remoteLayer->Pause();
        co_await _board->TakeSeat();
        // The pieces may have changed class and identity, so the registry has to be filled again
        // before other controllers look them up.
        if (!IsDisposed())
            RegisterBoard();
        // Comes before the disposal check, so that a context closed during the wait does not leave
        // the shared layer paused for the next screen.
        if (remoteLayer)
            remoteLayer->Resume();
        if (IsDisposed())
            co_return;
    }
    _board->Relink();
    FollowVuredStacks();
    // Without a position of their own, a watcher keeps the seats as they were laid out.
    if (model && model->MyPosition >= 0)
        PlaceSeats();
    if (const auto& bottom = _seats[TableBoard::Bottom]) {
        if (const auto seat = As<IBasicGameBottomProfileController>(bottom))
            seat->SetSpectatorPosition(model && model->AmISpectator());
        // The position is read after SetSpectatorPosition, so the particles aim at where the seat
        // stands now.
        if (const auto timeBonus = ServiceLocator->Get<ITimeBonusManager>())
            timeBonus->SetParticleTargetPosition(bottom->GetPosition());
    }
    if (const auto goingDouble = TryGet<IGoingDoublePopupController>()) {
        // The popup gets the current views first, because the tile update after it works on the
        // stacks.
        goingDouble->SetStackViews(StackViews());
        goingDouble->UpdateTilesAtStack();
    }
}

// Runs after the board is made and again after TakeSeat. The bottom rack and the bottom-left stack
// are registered by the class they turn out to have: the player's own class if the cast succeeds,
// otherwise the general one.
void GameContext::RegisterBoard()
{
    using Board = TableBoard;
    // Each piece under its own class, both piles under the one key, as the table's other controllers look them up.
    if (const auto rack = As<BasicPlayerRackController>(_board->GetRack(Board::Bottom)))
        Add<BasicPlayerRackController>(rack);
    else
        Add<BasicBottomRackController>(_board->GetRack(Board::Bottom));
    if (const auto stack = As<BasicPlayerStack>(_board->GetStack(Board::BottomLeft)))
        Add<BasicPlayerStack>(stack);
    else
        Add<BasicBottomLeftStackController>(_board->GetStack(Board::BottomLeft));
    Add<RemotePlayerPool>(_board->GetPool());
    Add<BasicRightRackController>(_board->GetRack(Board::Right));
    Add<BasicTopRackController>(_board->GetRack(Board::Top));
    Add<BasicLeftRackController>(_board->GetRack(Board::Left));
    Add<BasicTopLeftStackController>(_board->GetStack(Board::TopLeft));
    Add<BasicTopRightStackController>(_board->GetStack(Board::TopRight));
    Add<BasicBottomRightStackController>(_board->GetStack(Board::BottomRight));
}

// Reached when no open controller has taken the back key. Before the game controller is made and
// after Dispose there is none, and the key does nothing.
void GameContext::OnContextBack()
{
    // The HUD's close button is the menu button while the menu is open, and there is none otherwise; it is pressed
    // only where a finger could press it, not under a popup or a screen over the table.
    if (_gameController)
        _gameController->PressCloseButton();
}

// Switches the rendering of the game's parent object in the shared view generator, which is a
// scene object and keeps the state after this context ends.
void GameContext::WorldSpaceItemsRenderingEnabled(bool enabled)
{
    if (const auto generator = ServiceLocator->Get<IViewGenerator>())
        generator->ChangeGameParentRenderState(enabled);
}

// Closes the controllers through the base class first, then undoes what the table left in shared
// services, and releases the board last.
void GameContext::Dispose()
{
    // Letting go of controllers and events may drop the last outside reference, so the context
    // holds itself until the method ends.
    const auto pin = Self(this);
    BaseContext::Dispose();
    // Turns the world items back on in case they were hidden when the table closed; otherwise they
    // would stay hidden for the next table.
    WorldSpaceItemsRenderingEnabled(true);
    // The next table loads the gifts of the theme active then.
    if (const auto gifts = ServiceLocator->Get<IGiftInfoProvider>())
        gifts->Clear();
    // Only the animator set by this table is removed; a context closed before its seats were made
    // has none.
    if (const auto flyIns = ServiceLocator->Get<ICurrencyAnimatorHost>(); flyIns && _seatAnimator)
        flyIns->RemoveAnimator(*_seatAnimator);
    _seatAnimator.reset();
    // The time bonus view is created after the seats, so without a bottom seat there is none of
    // this table's to destroy.
    if (_seats[TableBoard::Bottom])
        if (const auto timeBonus = ServiceLocator->Get<ITimeBonusManager>())
            timeBonus->DestroyView();
    _seats = {};
    _gameController.reset();
    if (const auto gifts = ServiceLocator->Get<IGiftAnimationController>())
        gifts->Dispose();
    _board.reset();
}

} // namespace Quadrel::Core
