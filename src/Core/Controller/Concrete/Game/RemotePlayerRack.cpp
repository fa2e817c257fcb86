#include "Core/Controller/Concrete/Game/RemotePlayerRack.h"

#include "Core/Contexts/Game/IGameContext.h"
#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// The grid holds the tiles of the hand, each once, and no other.
bool HoldsTheHand(const RackList& grid, std::vector<int> hand)
{
    std::vector<int> held;
    for (const TilePtr& tile : grid)
        if (tile)
            held.push_back(tile->Id());
    std::ranges::sort(held);
    std::ranges::sort(hand);
    return held == hand;
}

} // namespace

RemotePlayerRack::RemotePlayerRack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    PlayerRack(serviceLocator, std::move(context))
{}

RemotePlayerRack::~RemotePlayerRack() = default;

void RemotePlayerRack::SetUserIdFromPosition(int position)
{
    std::optional<std::string> next;
    if (ActiveGameModel)
        if (auto id = ActiveGameModel->GetPlayerUidFromPos(position); !id.empty())
            next = std::move(id);
    Logger::Info("[RemotePlayerRack]::[SetUserId]: prev: " + _userId.value_or("null") +
                 ", next:" + next.value_or("null"));
    _userId = std::move(next);
}

std::string RemotePlayerRack::SignedInUserId() const
{
    // The signed-in user is the one the table model seats at the local position.
    return ActiveGameModel ? ActiveGameModel->GetPlayerUidFromPos(ActiveGameModel->MyPosition) : std::string();
}

void RemotePlayerRack::PrepareRack(std::vector<int> tileIds, int starterPos, Fill fill)
{
    const bool isReconnect = fill == Fill::Reconnection;
    const auto pin = Self(this);
    Reset();
    _turnOpensAtStart = false;
    Indicator = ActiveGameModel->Trump();
    if (const auto signedIn = SignedInUserId(); signedIn != UserId()) {
        Logger::Info("[RemotePlayerRack]::[PrepareRack]: PlayerRack does not belong to user; userId: " + signedIn +
                     ", rack's userId: " + UserId());
        return;
    }
    std::vector<TilePtr> tiles;
    for (const int id : tileIds) {
        auto tile = GetTile(id);
        tile->SetIsReconnectRackTile(isReconnect);
        tiles.push_back(std::move(tile));
    }
    if (!tiles.empty())
        AddTiles(tiles);

    const bool starterIsUser = ActiveGameModel->GetPlayerUidFromPos(starterPos) == UserId();
    if (starterIsUser) {
        // The starter discards first; after a reconnection he draws unless the server says he already holds the
        // extra tile.
        const bool mayDiscard = !isReconnect || ActiveGameModel->AmIDraw;
        SetPermissions(!mayDiscard, mayDiscard);
        SetOnTurn(true);
    }
    // A refused move is undone on the player's own arrangement, not on a sort of it.
    if (fill != Fill::NewHand && !tiles.empty()) {
        RestoreLayout();
        return;
    }
    SortByLastSortType();
}

void RemotePlayerRack::RestoreLayout()
{
    auto& recorder = TilePositionDiskRecorder();
    // The tutorial, like a game not yet named, keeps no layout.
    if (recorder.IsTutorialGame()) {
        SortByLastSortType();
        return;
    }
    recorder.MoveRemainingTilesToSavedIndices(MutableGrid(), this, Weak(this, &RemotePlayerRack::SortByLastSortType));
    // The rack as filled is saved at once: the layout as it was loaded still holds the tiles that went while he was
    // away, and a second absence before his next move would name them again.
    SaveLayout();
}

void RemotePlayerRack::SortByLastSortType()
{
    if (const auto view = PlayerRackView())
        view->SmartSort(ActiveGameModel->LastSortType);
}

void RemotePlayerRack::OnThrowTile(int tileId, int /*nextPlayerPos*/, bool isAutoPlay)
{
    const auto pin = Self(this);
    _turnOpensAtStart = false;
    if (ActiveGameModel->PileCount == 0) {
        Reset();
        return;
    }
    if (ActiveGameModel->CurrentPlayingPosition() == Index) {
        // At a table the draw opens with the turn, once the discard that the player may take lies on its stack.
        if (Turns)
            _turnOpensAtStart = true;
        else
            OnTurnStarted();
    } else if (ActiveGameModel->PreviousPlayingPosition == ActiveGameModel->MyPosition) {
        bool overtaken = false;
        const auto thrown = Grid().Find([tileId](const Tile& candidate) { return candidate.Id() == tileId; });
        // The tile that the server drew for him when his time ran out, and threw at once.
        const bool drawnForHim = std::exchange(_drawnForHim, NoTile) == tileId;
        if (ActiveGameModel->AmIDraw && isAutoPlay && thrown) {
            // A rack that may no longer discard let the player's own tile go at the last instant, which the server
            // will refuse: it threw this one instead.
            if (MayDiscard())
                PushTileToStackPileForAutoThrow(thrown);
            else
                overtaken = true;
        }
        // The server throws for a player whose time ran out: he is told so, and which tile went.
        if (isAutoPlay && Tile::IsWireId(tileId) && tileId < Tile::EmptyTileId)
            TurnClock->RanOut(PlayerRackView(), Tile(tileId, Indicator), drawnForHim);
        else
            TurnClock->Ended();
        ActiveGameModel->IsTrumpTurn = false;
        OnTurnEnded();
        // The rack and its stack then show what the server holds, his own tile back on the rack and the thrown one
        // on the stack, without waiting for the refusal (which a server need not send).
        if (overtaken) {
            RebuildFromModel();
            OnModelIllegalState();
        } else if (isAutoPlay && !HoldsTheHand(Grid(), ActiveGameModel->TileIds)) {
            // A tile that the player took from his stack on a turn that had already run out at the server is his in
            // no hand the server knows, and the stack still holds it there: the rack and the stacks show the server's.
            OnIllegalState();
        }
    }
    ActiveGameModel->AmIDraw = false;
}

void RemotePlayerRack::OnTableTurnStarted(int seat)
{
    if (seat != Index || !std::exchange(_turnOpensAtStart, false))
        return;
    if (ActiveGameModel->CurrentPlayingPosition() == Index)
        OnTurnStarted();
}

bool RemotePlayerRack::IsOwnSeat(int seat) const
{
    return seat == Index && seat == ActiveGameModel->MyPosition && !ActiveGameModel->AmISpectator();
}

void RemotePlayerRack::OnTurnClockStarted(int seat, int timer, TimeSpan late)
{
    if (IsOwnSeat(seat))
        TurnClock->Started(PlayerRackView(),
                           TimeSpan::FromSeconds(BasicGameProfileController::TurnSeconds(timer)) - late);
    else
        TurnClock->OtherTurnStarted();
}

void RemotePlayerRack::OnGameEnd()
{
    TurnClock->Clear();
    const auto winner = ActiveGameModel->LastWinnerData;
    if (!winner)
        return;
    const auto pin = Self(this);
    Reset();
    // A hand that ended by departures has no winning hand to lay out.
    if (!winner->WinnerTileIds)
        return;
    std::vector<TileSetPtr> sets;
    for (const auto& group : *winner->WinnerTileIds) {
        std::vector<TilePtr> tiles;
        for (const int id : group)
            tiles.push_back(GetTile(id));
        sets.push_back(std::make_shared<TileSet>(std::move(tiles), Indicator));
    }
    if (!sets.empty())
        AddTilesForGameEnd(sets, GetTile(winner->LastThrownTile));
}

void RemotePlayerRack::RebuildFromModel()
{
    PrepareRack(ActiveGameModel->TileIds, ActiveGameModel->CurrentPlayingPosition(), Fill::Rebuild);
    // On the player's turn the rebuild follows what the server holds: a drawn tile means discard, else draw.
    if (OnTurn() && ActiveGameModel->IsMyTurn())
        SetPermissions(!ActiveGameModel->AmIDraw, ActiveGameModel->AmIDraw);
}

void RemotePlayerRack::OnTilePushedToStackPile(const TilePtr& tile, bool doubleClick)
{
    ActiveGameModel->IsTrumpTurn = false;
    ActiveGameModel->AddTileToThrewTileList(doubleClick);
    TurnClock->Ended();
    if (RequestService)
        RequestService->SendThrowTile(tile->Id());
}

void RemotePlayerRack::OnViewShown()
{
    PlayerRack::OnViewShown();
    if (!_whileShown.Empty() || !ActiveGameModel)
        return;
    ActiveGameModel->GameState.Subscribe(_whileShown, this, &RemotePlayerRack::OnGameStateChanged, true);
    _whileShown.Add(ActiveGameModel->OnGameInitCompleted, this, &RemotePlayerRack::OnGameInitCompleted);
    _whileShown.Add(ActiveGameModel->OnPlayerJoined, this, &RemotePlayerRack::OnPlayerJoined);
    _whileShown.Add(ActiveGameModel->OnPlayerLeft, this, &RemotePlayerRack::OnPlayerLeft);
    _whileShown.Add(ActiveGameModel->OnCanStartGame, this, &RemotePlayerRack::OnCanStartGame);
    _whileShown.Add(ActiveGameModel->OnPrepareRackWhenReconnect, this, &RemotePlayerRack::OnPrepareRackWhenReconnect);
    _whileShown.Add(ActiveGameModel->OnThrowTile, this, &RemotePlayerRack::OnThrowTile);
    _whileShown.Add(ActiveGameModel->OnGameEnd, this, &RemotePlayerRack::OnGameEnd);
    // The server's own draw on his turn, which its time-out throw may take away before he has seen it.
    _whileShown.Add(ActiveGameModel->OnPickTile, this, [this](bool, int tileId, std::int64_t, bool autoMove) {
        _drawnForHim = autoMove && ActiveGameModel->IsMyTurn() ? tileId : NoTile;
    });
    // The indicator is shown once: after the player's own show, a tile let go over the pile tries to finish.
    _whileShown.Add(ActiveGameModel->OnTrumpShowed, this, [this](int seat) {
        if (seat == ActiveGameModel->MyPosition)
            ActiveGameModel->IsTrumpTurn = false;
    });
    if (Turns)
        _whileShown.Add(Turns->OnTurnStarted, this, [this](int seat, int timer, TimeSpan late) {
            OnTableTurnStarted(seat);
            OnTurnClockStarted(seat, timer, late);
        });
    else
        _whileShown.Add(ActiveGameModel->OnTurnStarted, this,
                        [this](int seat, int timer) { OnTurnClockStarted(seat, timer, TimeSpan::Zero()); });
}

void RemotePlayerRack::OnViewUnloadStarted()
{
    PlayerRack::OnViewUnloadStarted();
    _whileShown.Clear();
    TurnClock->Clear();
}

void RemotePlayerRack::GiveRecorderGameData()
{
    TilePositionDiskRecorder().UpdateGameData(GameStartData{ActiveGameModel->GameId, SignedInUserId()});
}

void RemotePlayerRack::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Starting) {
        Reset();
        TurnClock->Clear();
    } else if (state == ActiveGameModel::State::Playing) {
        GiveRecorderGameData();
        PrepareRack(ActiveGameModel->TileIds, ActiveGameModel->CurrentPlayingPosition(), Fill::NewHand);
        // The hand's first turn runs as long as the seat's ring gives it.
        if (IsOwnSeat(ActiveGameModel->CurrentPlayingPosition()))
            TurnClock->Started(PlayerRackView(), BasicGameProfileController::StartTurn);
    } else {
        TurnClock->Clear();
    }
    if (const auto view = PlayerRackView())
        view->SetSortButtons(state != ActiveGameModel::State::Ending);
}

void RemotePlayerRack::OnGameInitCompleted()
{
    SetUserIdFromPosition(ActiveGameModel->MyPosition);
}

void RemotePlayerRack::OnPlayerJoined()
{
    SetUserIdFromPosition(ActiveGameModel->MyPosition);
}

void RemotePlayerRack::OnPlayerLeft(const TablePlayerPtr& player)
{
    if (player && player->Position == Index)
        SetUserIdFromPosition(player->Position);
}

void RemotePlayerRack::OnCanStartGame()
{
    Reset();
    if (const auto view = GetRackView())
        view->SetGoingDoubleState(false);
}

void RemotePlayerRack::OnPrepareRackWhenReconnect()
{
    if (!ActiveGameModel->IsReconnectAndGameActive())
        return;
    if (ActiveGameModel->GameState.Value() == ActiveGameModel::State::Ending) {
        OnGameEnd();
        return;
    }
    GiveRecorderGameData();
    const std::vector<int> thrown = ThrownWhileAway();
    PrepareRack(ActiveGameModel->TileIds, ActiveGameModel->CurrentPlayingPosition(), Fill::Reconnection);
    TurnClock->ThrownWhileAway(PlayerRackView(), thrown, Indicator);
    if (IsOwnSeat(ActiveGameModel->CurrentPlayingPosition()) && ActiveGameModel->TimeLeftTurnForReconnect > 0)
        TurnClock->Started(PlayerRackView(), TimeSpan::FromSeconds(ActiveGameModel->TimeLeftTurnForReconnect));
}

std::vector<int> RemotePlayerRack::ThrownWhileAway()
{
    // The layout is saved at each of his moves and at each of the server's moves that he saw, so a tile that it holds
    // and the server's rack does not went while he was away. Only those on his own stack are named: a tile he took
    // from the left stack just before the connection went may never have reached the server, and lies there still.
    std::vector<int> thrown;
    const int seat = ActiveGameModel->MyPosition;
    if (seat < 0 || seat >= ActiveGameModel::SeatCount || TilePositionDiskRecorder().IsTutorialGame())
        return thrown;
    const auto saved = TilePositionDiskRecorder().LoadData();
    if (!saved)
        return thrown;
    const std::vector<int>& held = ActiveGameModel->TileIds;
    const std::vector<int>& stack = ActiveGameModel->StackTileIds()[static_cast<std::size_t>(seat)];
    for (const auto& [id, cell] : saved->GetDeepCopy())
        if (Tile::IsWireId(id) && id < Tile::EmptyTileId && std::ranges::find(held, id) == held.end() &&
            std::ranges::find(stack, id) != stack.end())
            thrown.push_back(id);
    return thrown;
}

} // namespace Quadrel::Core
