/*
 * Drives the table's rack, stack, pile and board controllers, and the game context that builds
 * them, with recording views, in-memory preferences and a request recorder in place of the real
 * ones. The fixture seats players in one shared ActiveGameModel; Deal builds and links the
 * controllers, writes the hand and starts play. A test then acts as the player through the Try
 * methods, which move tiles at once and log a request, and as the server through ServerThrow,
 * PickTile or IllegalStateError on the model. Order matters: services are registered before
 * controllers are built, and views are settled before the pieces are linked.
 */
#include "Core/Contexts/Game/GameContext.h"
#include "Core/Contexts/Game/GameContextInitializer.h"
#include "Core/Controller/Concrete/Game/BasicPlayerPool.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/BasicPlayerStack.h"
#include "Core/Controller/Concrete/Game/CornerStackController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/RemoteRack.h"
#include "Core/Controller/Concrete/Game/SeatRackController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/TableBoard.h"
#include "Core/Controller/Concrete/Game/TableRequestRecorder.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/IGiftInfoProvider.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Game/IPlayerPool.h"
#include "Core/View/Interface/Game/IPlayerPoolPileView.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPlayerStackPileView.h"
#include "Runtime/Handle.h"

#include <map>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player's rack view as the controllers see it: it records what it is told.
class FakeRackView final : public FakeView, public IPlayerRackView
{
public:
    void SetPosition(TablePosition position) override { Position = position; }
    TileViewHandle GetTileView(const TilePtr&) override { return {}; }
    void Push(const TileViewHandle&) override { ++Pushes; }
    // Ids are kept in the order of the calls, so a test compares the whole sequence of discards
    // with plain numbers. The tile is read here, so it must not be null.
    void OnTilePushedToStackPile(const TilePtr& tile, bool) override { Discarded.push_back(tile->Id()); }
    void SetStackView(const Handle<IStackPileView>& stackView) override { StackView = stackView; }
    void SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode) override { Rack = rack; }
    void SetGoingDoubleState(bool) override {}
    void Reset() override { ++Resets; }
    void SetPoolViewPosition(Platform::Vector3) override {}
    void OnTilesAdded(const std::vector<TilePtr>& tiles, bool, bool) override
    {
        // Sums over the calls: it counts the tiles handed to this view since it was made, and
        // Reset does not set it back.
        Added += static_cast<int>(tiles.size());
    }
    void SmartSort(TarvoSorter::SortType type) override { Sorts.push_back(type); }
    void SetSortButtons(bool active) override { SortButtons = active; }
    std::vector<TileViewHandle> GetTileViews() const override { return {}; }
    void OnPlayerGoDouble() override {}
    void OnEndGameTilesAdded(const std::vector<TileSetPtr>& sets) override { EndSets = sets; }
    void OnVuredGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrown) override
    {
        // Both end-of-game calls write EndSets, so it holds the sets of the later one; the last
        // thrown tile comes with this ending alone.
        EndSets = sets;
        VuredLastThrown = lastThrown;
    }
    TileViewHandle GetLastThrownTileView() const override { return {}; }
    TilePtr VuredLastThrown;
    void PushWithDrag(const TileViewHandle&, Platform::Vector3) override {}
    void RefreshPositionsByIndex() override {}
    // The rack first holds a placeholder from the pile; this call brings the tile that the server
    // named for it, kept apart from the discards.
    void UpdateLastPulledFromPoolTile(const TilePtr& tile) override { Named.push_back(tile->Id()); }
    void ShowTurnNotice(const std::string& text, bool urgent) override
    {
        // Text and urgency are replaced together, so a test sees the notice as it stands now and
        // not the ones before it.
        Notice = text;
        Urgent = urgent;
    }

    TablePosition Position = TablePosition::SpectatorBottom;
    Handle<IStackPileView> StackView;
    Handle<IRack> Rack;
    int Pushes = 0, Resets = 0, Added = 0;
    bool SortButtons = false;
    std::string Notice;
    bool Urgent = false;
    std::vector<int> Discarded, Named;
    std::vector<TarvoSorter::SortType> Sorts;
    std::vector<TileSetPtr> EndSets;
};

class FakeStackView final : public FakeView, public IPlayerStackPileView
{
public:
    void SetTilePool(const std::shared_ptr<ITilePool>&) override {}
    void OnTilePushedToRack(const TilePtr& tile) override { ToRack.push_back(tile->Id()); }
    void OnTilePushedFromRack(const TilePtr&) override {}
    void OnTilePushedFromPool(const TileViewHandle&) override {}
    void SetPosition(TablePosition position) override { Position = position; }
    void OnFilled(const std::vector<TilePtr>& tiles) override { Filled = static_cast<int>(tiles.size()); }
    void Reset() override { ++Resets; }
    void SetRack(const Handle<IRackView>&) override {}
    void SetStackPile(const Handle<IStackPile>&) override {}
    TileMoveEventPtr GetPushCommand(const TileViewHandle&) override { return nullptr; }
    void PlayVuredStar(const TileViewHandle&, Platform::Vector3, Action) override {}
    void SetPlayerStackPile(const Handle<IPlayerStackPile>& listener) override { Listener = listener; }

    TablePosition Position = TablePosition::SpectatorBottom;
    Handle<IPlayerStackPile> Listener;
    std::vector<int> ToRack;
    // -1 tells a stack that was never filled from one that was filled with no tiles, which gives
    // 0.
    int Filled = -1, Resets = 0;
};

class FakePoolView final : public FakeView, public IPlayerPoolPileView
{
public:
    // A null tile means that the pile has nothing to offer. It is kept as -1, the value that also
    // stands before the first update.
    void OnTopTileUpdated(const TilePtr& tile) override { Top = tile ? tile->Id() : -1; }
    void AddRackView(const Handle<IRackView>&) override {}
    void SetStackView(const Handle<IStackPileView>&) override {}
    // The pair holds the tile's id and the index of the rack that drew it, counted in the order in
    // which the racks were added to the pile.
    void OnTilePushedToRack(const TilePtr& tile, int rackIndex) override { ToRack.emplace_back(tile->Id(), rackIndex); }
    void OnTilePushedToStack(const TilePtr&) override {}
    void OnTileCountChanged(int count) override { Count = count; }
    void SetSpectator(bool) override {}
    void SetPoolListener(const Handle<IPoolListener>&) override {}
    void SetTrumpTile(int) override {}
    void OnShowedTrump() override {}
    void SetPlayerPool(const Handle<IPlayerPool>&) override {}
    void SetPlayerRackView(const Handle<IPlayerRackView>&) override {}

    int Top = -1, Count = -1;
    std::vector<std::pair<int, int>> ToRack;
};

/// A pool that hands out no views and tells when it was made ready and let go.
class FakeTilePool final : public ITilePool
{
public:
    TileViewHandle GetTileView() override { return {}; }
    void AddToPool(const TileViewHandle&) override {}
    Task<> Initialize() override
    {
        ++Initialized;
        return Task<>::Completed();
    }
    void Dispose() override { Disposed = true; }
    int Initialized = 0;
    bool Disposed = false;
};

/// A table of two seated players, the local one at seat 0 and an opponent at seat 1, built as the game context links
/// it: the player rack throws onto the bottom-right stack, which the opponent draws from, and the opponent throws
/// onto the player's own stack.
/// A gift catalogue whose load the test ends.
class PendingGiftCatalogue final : public IGiftInfoProvider
{
public:
    // The task stays open until the test ends Loaded, so a test can look at the table while the
    // catalogue is still loading and then choose how the load ends.
    Task<> Init() override
    {
        ++Inits;
        return Loaded.GetTask();
    }
    void UpdateGifts(std::optional<std::vector<Gift>>) override {}
    // The lookups answer at once with nothing, so the load alone can hold the table up.
    Task<GiftPtr> GetGift(std::int32_t) override { return Task<GiftPtr>::FromResult(nullptr); }
    Task<std::vector<GiftPtr>> GetGifts() override { return Task<std::vector<GiftPtr>>::FromResult({}); }
    Task<GiftPtr> GetRandomGiftByTheme(ThemeType) override { return Task<GiftPtr>::FromResult(nullptr); }
    void Clear() override { ++Clears; }

    TaskCompletionSource<> Loaded;
    int Inits = 0;
    int Clears = 0;
};

// Thirteen ids make a colour and the number is id % 13 + 1: 0, 1, 2 are the 1, 2, 3 of the first
// colour, and 3, 16, 29 are the 4 in three colours. Tile 9 stands last, so tests that cut the list
// to its first fourteen get the same hand without it.
const std::vector<int> FifteenTiles = {0, 1, 2, 13, 14, 15, 26, 27, 3, 16, 29, 5, 18, 31, 9};

// GoogleTest builds a new fixture for each test, so the model, the preferences and the request log
// start fresh. A loop inside one test shares them between its rounds and has to set back what the
// round before left in them.
class TableBoardTest : public ShellTest
{
protected:
    TableBoardTest()
    {
        // These go into the locator before a controller is built, since Deal hands this same
        // locator to the controllers as the place to find their model, clock and services.
        MasterBound->Add(Model);
        MasterBound->Add(InfoBar);
        MasterBound->Add(OwnTurn);
        MasterBound->Add(New<UserModel>());
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<IRequestService>(Requests);
        // Each name gets a maker instead of one shared fake, so a table built again in a later
        // round has views with empty records.
        Views->Makers[ViewName::Rack] = [] { return New<FakeRackView>(); };
        Views->Makers[ViewName::RemoteRack] = [] { return New<FakeRackView>(); };
        Views->Makers[ViewName::PlayerStack] = [] { return New<FakeStackView>(); };
        Views->Makers[ViewName::RemoteStack] = [] { return New<FakeStackView>(); };
        Views->Makers[ViewName::PlayerPool] = [] { return New<FakePoolView>(); };
        Views->Makers[ViewName::RemotePool] = [] { return New<FakePoolView>(); };

        Model->MaxPlayerCount = 2;
        Model->MyPosition = 0;
        // Seat 0 is the local player with user id 10, seat 1 the opponent with 11. A test that
        // needs more seats calls InitPlayers again before it builds its board.
        Model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1)});
        Model->IsGameActive = true;
        Model->SetTrump(Indicator);
    }

    static TablePlayerPtr Seat(std::int64_t userId, int position)
    {
        auto player = std::make_shared<TablePlayer>();
        player->UserId = userId;
        player->Position = position;
        return player;
    }

    /// Builds and links the table, then deals: the local player starts with fifteen tiles.
    void Deal(std::vector<int> hand)
    {
        // Deal may be called more than once in a test: the members are then replaced by new
        // controllers, which work on the same model as the old ones did.
        PlayerRack = New<BasicPlayerRackController>(MasterBound, nullptr);
        PlayerRack->Index = 0;
        Opponent = New<BasicRightRackController>(MasterBound, nullptr);
        Opponent->Index = 1;
        OwnStack = New<BasicPlayerStack>(MasterBound, nullptr);
        ThrowStack = New<BasicBottomRightStackController>(MasterBound, nullptr);
        Pool = New<BasicPlayerPool>(MasterBound, nullptr);
        // The tasks that Show returns are dropped here. Settle lets them finish, so the views are
        // loaded before the racks, stacks and pile are linked to each other.
        static_cast<void>(PlayerRack->Show());
        static_cast<void>(Opponent->Show());
        static_cast<void>(Pool->Show());
        Settle();
        PlayerRack->SetStackPile(ThrowStack);
        Opponent->SetStackPile(OwnStack);
        OwnStack->SetRack(PlayerRack);
        ThrowStack->SetRack(Opponent);
        Settle();
        // The order of adding sets the index that the pile reports with a draw: the player's rack
        // is 0, the opponent's is 1.
        Pool->AddRack(PlayerRack);
        Pool->AddRack(Opponent);
        Pool->SetStackPile(ThrowStack);
        Pool->SetBasicPlayerRackView(PlayerRack);

        Model->TileIds = std::move(hand);
        // Comes to 75, whatever the length of the hand that was passed in.
        Model->PileCount = 104 - 28 - 1;
        Model->SetCurrentPlayingPosition(0);
        // Set for a hand of fourteen too. A test that needs a player who has yet to draw therefore
        // ends the rack's turn and starts it again after Deal.
        Model->AmIDraw = true;
        // The state goes to Playing last, so whoever reacts to it finds the hand, the pile count
        // and the playing seat already in the model.
        Model->GameState.SetValue(ActiveGameModel::State::Playing);
    }

    /// The server's echo of a discard, as its handler writes the model.
    void ServerThrow(int tileId, int nextSeat, bool autoPlay = false)
    {
        // The last argument is the length in seconds of the turn that now begins: 30 here, while
        // the turn that Deal starts lasts 25. `autoPlay` marks a throw that the server made
        // because the player's time ran out.
        Model->ThrowTile(tileId, nextSeat, autoPlay, 30);
    }

    /// A hand of fifteen in which he throws `discarded`, and in his next turn takes `taken` off the left stack.
    void DealThrowAndTakeFromTheLeft(int discarded, int taken)
    {
        // The lists are ordered by the seat that throws: index 0 holds the local player's throws,
        // index 1 the opponent's, which lie on OwnStack. The stack is filled by hand below as
        // well, since in a live game linking does not copy the model's tiles onto it.
        Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {taken}});
        Deal(FifteenTiles);
        OwnStack->Fill({std::make_shared<Tile>(taken, Indicator)});
        // A fatal assertion returns from the function it stands in, so this helper has to be void,
        // and a failure leaves the helper but not the calling test.
        ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(discarded), false));
        ServerThrow(discarded, 1);
        // The rack's turn is begun by a direct call and not by a throw of seat 1, so `taken` is
        // still the stack's top tile when it is taken below.
        PlayerRack->OnTurnStarted();
        ASSERT_TRUE(OwnStack->TryToPush(OwnStack->Peek()));
    }

    /// Back after a drop, in the next seat's turn, to the server's rack and stacks.
    void ReconnectTo(const std::vector<int>& serverRack, const std::vector<std::vector<int>>& stacks)
    {
        // The flag is set first and the preparation is raised last, so the rebuild reads the
        // server's hand, stacks and turn from a complete model. The flag stays set; a test that
        // goes on with live moves clears it itself.
        Model->IsReconnect = true;
        Model->TileIds = serverRack;
        Model->SetStackTileIds(stacks);
        Model->SetCurrentPlayingPosition(1);
        Model->AmIDraw = false;
        Model->PrepareRackWhenReconnect();
    }

    // Last gives the newest view made under the name, so after a second Deal these helpers look at
    // the new table's fakes.
    std::shared_ptr<FakeRackView> RackView() const { return Views->Last<FakeRackView>(ViewName::Rack); }
    std::shared_ptr<FakePoolView> PoolView() const { return Views->Last<FakePoolView>(ViewName::PlayerPool); }
    std::shared_ptr<FakeStackView> OwnStackView() const { return Views->Last<FakeStackView>(ViewName::PlayerStack); }
    TilePtr OnRack(int id) const
    {
        // Gives the rack's own tile object, which the moves need, and null when no tile has the
        // id. Tests therefore also use it as a plain check of whether a tile is there.
        return PlayerRack->Grid().Find([id](const Tile& tile) { return tile.Id() == id; });
    }

    static constexpr int Indicator = 40; // Black 2: Black 3 (id 28 + 14 = 42) is wild.
    std::shared_ptr<ActiveGameModel> Model = New<ActiveGameModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    std::shared_ptr<InfoBarModel> InfoBar = New<InfoBarModel>();
    /// What is left of the player's own turn, as what covers the table reads it.
    std::shared_ptr<OwnTurnTime> OwnTurn = New<OwnTurnTime>();
    std::shared_ptr<TableRequestRecorder> Requests = New<TableRequestRecorder>();
    std::shared_ptr<BasicPlayerRackController> PlayerRack;
    std::shared_ptr<BasicRightRackController> Opponent;
    std::shared_ptr<BasicPlayerStack> OwnStack;
    std::shared_ptr<BasicBottomRightStackController> ThrowStack;
    std::shared_ptr<BasicPlayerPool> Pool;
};

TEST_F(TableBoardTest, TheStarterDiscardsAtOnceAndTheServerEchoCompletesTheTurn)
{
    Deal(FifteenTiles);
    // Fifteen tiles mean that the starter's draw is already behind him, so a discard is open and a
    // draw is not. The single Regular sort below is the one that dealing makes.
    ASSERT_EQ(PlayerRack->GetTileCount(), 15);
    EXPECT_TRUE(PlayerRack->MayDiscard());
    EXPECT_FALSE(PlayerRack->MayDraw());
    EXPECT_THAT(RackView()->Sorts, ElementsAre(TarvoSorter::SortType::Regular));

    // The rack moves the tile before the server has answered: the stack shows 9 and the rack drops
    // to 14, while the model's hand still counts 15. A refusal can be undone from that untouched
    // hand.
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(9), true));
    EXPECT_THAT(Requests->Log, ElementsAre("throw 9"));
    EXPECT_EQ(PlayerRack->GetTileCount(), 14);
    EXPECT_EQ(ThrowStack->Peek()->Id(), 9);
    EXPECT_THAT(RackView()->Discarded, ElementsAre(9));
    EXPECT_THAT(Model->ThrowedTileList, ElementsAre(true));
    EXPECT_EQ(Model->TileIds.size(), 15u) << "the hand changes only with the server's echo";
    EXPECT_FALSE(PlayerRack->MayDiscard());

    // The echo names a tile that has already left the rack. It has to end the player's turn and
    // open the draw for seat 1.
    ServerThrow(9, 1);
    EXPECT_FALSE(PlayerRack->OnTurn());
    EXPECT_TRUE(Opponent->CanDraw());
}

TEST_F(TableBoardTest, ARefusedDrawOrDiscardTellsThePlayerWhyAndSendsNothing)
{
    // Without tile 9 the player holds fourteen, so once his turn begins he owes a draw before he
    // may discard.
    Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
    Model->SetCurrentPlayingPosition(1);
    PlayerRack->OnTurnEnded();

    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_FALSE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    // One read for each of the two refusals above, the discard and the draw, which give the same
    // reason.
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));

    Model->SetCurrentPlayingPosition(0);
    PlayerRack->OnTurnStarted();
    // It is his turn now, but he has not drawn yet, so the same press is refused with another
    // message.
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_pick_tile"));
    EXPECT_THAT(Requests->Log, IsEmpty());

    // Once the game has ended, presses on the pile or a tile say nothing over the result.
    Model->SetCurrentPlayingPosition(1);
    PlayerRack->OnTurnEnded();
    Model->GameEnd(std::nullopt, nullptr, 0, false, false, true);
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_FALSE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), "");
    EXPECT_THAT(Requests->Log, IsEmpty());
}

TEST_F(TableBoardTest, APileDrawPutsThePlaceholderInTheRackUntilTheServerNamesIt)
{
    Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
    PlayerRack->OnTurnEnded();
    PlayerRack->OnTurnStarted();
    // A throw that names seat 0 as the next puts a placeholder on the pile, which is what the
    // player draws: the real tile is known to the server alone until it answers.
    ServerThrow(50, 0);
    // Clearing the log leaves the draw as the one request that the check below can find.
    Requests->Log.clear();
    ASSERT_EQ(PoolView()->Top, Tile::PooledTileId);

    ASSERT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    // The number after "draw" tells the source: 1 for the pile, 0 for the left stack.
    EXPECT_THAT(Requests->Log, ElementsAre("draw 1"));
    EXPECT_TRUE(OnRack(Tile::PooledTileId));
    EXPECT_FALSE(Pool->TryToPushTileToPlayerRack(Pool->TopTile())) << "the pile has no top tile until the next throw";
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_tile_already_picked"));

    // The server's answer is written as two steps, the pile's new count and then the draw. It
    // names the tile for which the placeholder stands on the rack.
    Model->PileCount -= 1;
    Model->PickTile(true, 33, 1, false);
    EXPECT_THAT(RackView()->Named, ElementsAre(33));
    // A single entry: the answer named the tile that was already on the rack and did not push a
    // second one.
    EXPECT_THAT(PoolView()->ToRack, ElementsAre(std::pair(Tile::PooledTileId, 0)));
}

TEST_F(TableBoardTest, TheLeftStackHandsOutOneTilePerTurnAndTakesItBackOnlyFromTheTaker)
{
    Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {7, 8}});
    Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
    // The last tile of a fill lies on top, so 8 can be taken and 7 lies under it.
    OwnStack->Fill({std::make_shared<Tile>(7, Indicator), std::make_shared<Tile>(8, Indicator)});
    PlayerRack->OnTurnEnded();
    PlayerRack->OnTurnStarted();
    const TilePtr top = OwnStack->Peek();

    EXPECT_FALSE(OwnStack->TryToPush(std::make_shared<Tile>(8, Indicator))) << "only the very top object moves";
    ASSERT_TRUE(OwnStack->TryToPush(top));
    EXPECT_THAT(Requests->Log, ElementsAre("draw 0"));
    // The very object from the stack now stands on the rack, and it is this object that is given
    // back below.
    EXPECT_EQ(OnRack(8), top);
    // Tile 7 is on top now, but the one draw of this turn is spent, so it stays where it is.
    EXPECT_FALSE(OwnStack->TryToPush(OwnStack->Peek())) << "one tile a turn";

    // Tile 0 was dealt and not taken from this stack, so the stack does not accept it. Giving back
    // 8 undoes the draw, which opens a new one.
    EXPECT_FALSE(PlayerRack->TryToPullTile(OnRack(0)));
    ASSERT_TRUE(PlayerRack->TryToPullTile(top));
    EXPECT_TRUE(PlayerRack->MayDraw());
    EXPECT_FALSE(OnRack(8));
}

/// The rack's tiles laid out by rows of fourteen cells, "x" for the next tile of the rack in its order, "." for none.
RackList Layout(const RackList& rack, const std::array<std::string_view, 2>& rows)
{
    // The tiles are gathered in the rack's order and its gaps are dropped, so the result depends
    // on the pattern alone and not on where the tiles stood.
    std::vector<TilePtr> tiles;
    for (const auto& tile : rack)
        if (tile)
            tiles.push_back(tile);
    RackList laid(rack.ColumnCount(), rack.RowCount());
    // Counts across both rows. More "x" than tiles makes at() throw, while with fewer the last
    // tiles are left out, so a pattern needs as many "x" as the rack has tiles. Each row must also
    // be as long as the rack is wide.
    std::size_t next = 0;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < rack.ColumnCount(); ++column)
            if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'x')
                laid(column, row) = tiles.at(next++);
    return laid;
}

// A tile that the player takes by a press, from the pile or from the left stack, stands apart from his sets while
// the rack has such a cell: the first empty cell is here the gap between two sets, which the finish would read as one.
// A row's end is no neighbour of the next row's start.
TEST_F(TableBoardTest, ATakenTileStandsApartFromTheSetsWhileTheRackHasRoomForIt)
{
    struct Case
    {
        std::array<std::string_view, 2> Rows;
        Index2D Expected;
    };
    // In the first case the gaps of the upper row at columns 4, 8 and 12 have tiles on both sides,
    // while cell 0 of the lower row has an empty right neighbour. The full last cell of the upper
    // row does not count as its left one. In the second, column 3 of the lower row touches the set
    // in 0 to 2, so column 4 is the first cell apart.
    const Case cases[] = {
        {{"xxxx.xxx.xxx.x", "..xxx........."}, {0, 1}},
        {{"xxxx.xxx.xxx.x", "xxx..........."}, {4, 1}},
        // No cell apart is left: the first empty one.
        {{"x.x.x.x.x.x.x.", "x.x.x.x.x.x.x."}, {1, 0}},
    };
    // Both ways of taking a tile go through the same patterns, since a press gives no target cell
    // in either and the rack has to choose one.
    for (const bool fromStack : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Rows[0]) + "/" + std::string(c.Rows[1]) + (fromStack ? " stack" : " pile"));
            Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {7}});
            Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
            OwnStack->Fill({std::make_shared<Tile>(7, Indicator)});
            // The arrangement is set before the tile is taken, because the rack looks for a free
            // cell among the tiles as they stand at that moment.
            PlayerRack->ApplySort(Layout(PlayerRack->Grid(), c.Rows));
            PlayerRack->OnTurnEnded();
            PlayerRack->OnTurnStarted();
            ServerThrow(50, 0);
            const TilePtr taken = fromStack ? OwnStack->Peek() : Pool->TopTile();
            ASSERT_TRUE(fromStack ? OwnStack->TryToPush(taken) : Pool->TryToPushTileToPlayerRack(taken));
            EXPECT_EQ(PlayerRack->GetItemIndex(taken), c.Expected);
            if (fromStack)
                continue;
            // Named by the server, the drawn tile is kept in that cell for a reconnection.
            PlayerRack->UpdateEmptyTile(std::make_shared<Tile>(33, Indicator));
            // The saved map leads from a tile's id to its column and row. The placeholder's id
            // must not be in it: it stands for an unknown tile of the pile, so it could not be
            // matched with the hand that the server sends after a reconnection.
            const auto saved = Prefs->GetData("G0U10", RackLayoutMap{});
            ASSERT_TRUE(saved.contains(33));
            EXPECT_EQ(saved.at(33), std::pair(c.Expected.ColumnIndex, c.Expected.RowIndex));
            EXPECT_FALSE(saved.contains(Tile::PooledTileId));
        }
    }
}

TEST_F(TableBoardTest, ARefusedMoveRebuildsTheRackAndTheStacksFromTheModel)
{
    Model->SetStackTileIds(std::vector<std::vector<int>>{{4}, {}});
    Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
    ThrowStack->Fill({std::make_shared<Tile>(4, Indicator)});
    // Told that he has drawn, the rack allows a discard although no tile was added. It goes from
    // 14 to 13 tiles, and the refusal has to bring the fourteenth back.
    PlayerRack->OnTileDrawn();
    Model->AmIDraw = false;
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    ASSERT_EQ(ThrowStack->Tiles().size(), 2u);
    // Set before the refusal to show that a player's departure does not change the rebuild: the
    // throw stack still goes back to the model's one tile, 4.
    Model->IsAnyUserLeft = true;

    Model->IllegalStateError();
    EXPECT_EQ(PlayerRack->GetTileCount(), 14);
    EXPECT_TRUE(OnRack(0)) << "the discard is undone";
    EXPECT_TRUE(PlayerRack->MayDraw()) << "the server never saw a draw, so the player draws";
    EXPECT_FALSE(PlayerRack->MayDiscard());
    ASSERT_EQ(ThrowStack->Tiles().size(), 1u) << "a departure does not keep the refused discard";
    EXPECT_EQ(ThrowStack->Peek()->Id(), 4);
}

/// The cell of every tile on the player's rack, by tile id.
std::map<int, Index2D> Cells(const PlayerRack& rack)
{
    // Ids differ between the two decks, so a tile of the same face in the other deck has its own
    // entry. Two such maps compare equal only if the same tiles stand in the same cells.
    std::map<int, Index2D> cells;
    for (const auto& tile : rack.Grid())
        if (tile)
            cells.emplace(tile->Id(), rack.GetItemIndex(tile));
    return cells;
}

// A move that the server refuses, or that the server's own throw at the turn's end overtook, is undone on the
// player's arrangement: the tiles still on the rack keep their cells, and the tile that comes back stands apart
// from the sets, not in the gap between two of them; nothing is sorted.
TEST_F(TableBoardTest, AnUndoneMoveKeepsThePlayersArrangementAndSetsTheTileThatComesBackApart)
{
    constexpr int Discarded = 15, ThrownForHim = 9;
    // 0 1 2 13 . 14 [15] 26 . 27 3 16 . . / 29 5 18 . 31 9
    const std::array<std::string_view, 2> rows = {"xxxx.xxx.xxx..", "xxx.xx........"};
    // Column 12 of the upper row touches the set that ends at 11. Column 13 has an empty neighbour
    // and no cell after it in its row, so it is the first cell apart.
    const Index2D apart{13, 0};
    for (const bool overtaken : {false, true}) {
        SCOPED_TRACE(overtaken ? "overtaken by the server's throw" : "refused");
        // The round before changed the model, so the flag and the stacks are set back before a new
        // table is dealt.
        Model->IsReconnect = false;
        Model->SetStackTileIds(std::vector<std::vector<int>>{{}, {}});
        Deal(FifteenTiles);
        PlayerRack->ApplySort(Layout(PlayerRack->Grid(), rows));
        auto expected = Cells(*PlayerRack);
        // Dealing sorts by itself, so the count is taken after it. A higher count at the end would
        // mean that undoing the move had sorted the rack.
        const std::size_t sorts = RackView()->Sorts.size();
        ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(Discarded), false));
        // The one change expected of the map: 15 comes back, but not to its old cell, which is now
        // a gap between two tiles.
        expected[Discarded] = apart;

        if (overtaken) {
            // The turn ran out as the player let his tile go: the server threw the tile it drew for him.
            ServerThrow(ThrownForHim, 1, true);
            // The server's throw of 9 takes the place of the player's own throw of 15. So 9 is
            // gone, and 15 is back on the rack before the refusal has even come.
            expected.erase(ThrownForHim);
            EXPECT_FALSE(OnRack(ThrownForHim)) << "the tile thrown for him still stands on his rack";
            EXPECT_EQ(Cells(*PlayerRack), expected);
            ASSERT_EQ(ThrowStack->Tiles().size(), 1u) << "his own discard still lies on the stack";
            EXPECT_EQ(ThrowStack->Peek()->Id(), ThrownForHim);
        }
        // The server refuses the player's discard.
        Model->IllegalStateError();
        EXPECT_EQ(Cells(*PlayerRack), expected);
        EXPECT_EQ(RackView()->Sorts.size(), sorts) << "the arrangement was sorted";
        // The tile left in the overtaken round is 9, thrown by the server. In the other round the
        // refused 15 was the stack's only tile, so the stack is empty again.
        EXPECT_EQ(ThrowStack->Tiles().size(), overtaken ? 1u : 0u);
    }
}

TEST_F(TableBoardTest, TheServersDiscardAfterATimeOutMovesTheNamedTileWithoutARequest)
{
    Deal(FifteenTiles);
    // The tile moves from the rack to the stack as after a press, but no request is sent: the
    // server made this throw itself.
    ServerThrow(5, 1, true);
    EXPECT_FALSE(OnRack(5));
    EXPECT_EQ(ThrowStack->Peek()->Id(), 5);
    EXPECT_THAT(Requests->Log, IsEmpty());
    EXPECT_FALSE(PlayerRack->MayDraw() || PlayerRack->MayDiscard() || PlayerRack->OnTurn());
    EXPECT_FALSE(Model->AmIDraw);
}

TEST_F(TableBoardTest, FinishingSendsTheSetsAndLeftoversWithoutTheFinishingTile)
{
    Deal({0, 1, 2, 13, 26, 39, 5, 18, 9});
    // The nulls are the gaps that part the groups: a run of 0, 1, 2, the number 1 in three colours
    // as 13, 26, 39, then 5 and 18, and last 9 alone. The finish reads its lists from these gaps,
    // so the arrangement has to be set first.
    PlayerRack->ApplySort(RackList(14, 2,
                                   {OnRack(0), OnRack(1), OnRack(2), nullptr, OnRack(13), OnRack(26), OnRack(39),
                                    nullptr, OnRack(5), OnRack(18), nullptr, OnRack(9)}));
    // The tile is named in the request and left out of the hand, so its group, which held nothing
    // else, does not appear as an empty list.
    PlayerRack->TryFinishGame(OnRack(9));
    EXPECT_THAT(Requests->Log, ElementsAre("finish 9"));
    EXPECT_THAT(Requests->Hand, ElementsAre(ElementsAre(0, 1, 2), ElementsAre(13, 26, 39), ElementsAre(5, 18)))
        << "two tiles that make no pair go as leftovers; the single finishing tile is in no list";
}

TEST_F(TableBoardTest, AMirroredDrawFromAnEmptyStackMovesNothing)
{
    Deal(FifteenTiles);
    ServerThrow(9, 1);
    // Emptied after the throw has given the turn to seat 1, so the draw below finds nothing to
    // move. The false in that draw stands for the stack, true for the pile.
    ThrowStack->Reset();
    Model->PickTile(false, 9, 0, false);
    EXPECT_THAT(Views->Last<FakeStackView>(ViewName::RemoteStack)->ToRack, IsEmpty());
}

TEST_F(TableBoardTest, ASortWorksOnACopyOfTheRack)
{
    Deal(FifteenTiles);
    // The sort comes back as a job to be run later. Its type is noted in the model at once, before
    // the job has run.
    const auto job = PlayerRack->PairSort();
    EXPECT_EQ(Model->LastSortType, TarvoSorter::SortType::Pair);
    // The rack changes between the request and the run. The job still counts 15 tiles because it
    // holds its own copy, so a worker never reads a rack that the table is changing.
    PlayerRack->RemoveTile(OnRack(0));
    const auto sorted = job.Run();
    ASSERT_TRUE(sorted);
    EXPECT_EQ(sorted->Count(), 15) << "the worker sorted the rack as it was asked, not as it changed";
}

TEST_F(TableBoardTest, ThePileOffersANewPlaceholderAfterARefusedDraw)
{
    Deal(std::vector<int>(FifteenTiles.begin(), FifteenTiles.begin() + 14));
    PlayerRack->OnTurnEnded();
    PlayerRack->OnTurnStarted();
    ServerThrow(50, 0);
    ASSERT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    // Drawing the placeholder leaves the pile without a top tile. The refusal has to bring a new
    // one and forget the draw, or the player, whose draw did not count, could not draw again.
    ASSERT_FALSE(Pool->TopTile());

    Model->IllegalStateError();
    EXPECT_EQ(Pool->TopTile()->Id(), Tile::PooledTileId);
    EXPECT_FALSE(Pool->PlayerDrew());
    EXPECT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
}

TEST_F(TableBoardTest, TheBoardSeatsTheRacksAroundTheLocalSeat)
{
    struct Case
    {
        int MyPosition;
        std::array<int, 4> Seats;
        bool PlayerPieces;
    };
    for (const Case& table :
         {Case{2, {2, 3, 0, 1}, true}, Case{0, {0, 1, 2, 3}, true}, Case{-1, {0, 1, 2, 3}, false}}) {
        // The board reads the local seat when it is built, so this comes first. With a seat, place
        // p holds seat (MyPosition + p) % 4: for seat 2, bottom, right, top and left hold 2, 3, 0
        // and 1. A watcher at -1 sees the seats from 0 on.
        Model->MyPosition = table.MyPosition;
        const auto board = New<TableBoard>(MasterBound, nullptr);
        for (int place = TableBoard::Bottom; place <= TableBoard::Left; ++place)
            EXPECT_EQ(board->GetRack(static_cast<TableBoard::Place>(place))->Index, table.Seats[place])
                << "seat " << table.MyPosition << ", place " << place;
        // The player's kinds of rack, stack and pile are built only where someone local can move
        // tiles. A watcher's bottom rack, bottom-left stack and pile are other kinds.
        EXPECT_EQ(As<BasicPlayerRackController>(board->GetRack(TableBoard::Bottom)) != nullptr, table.PlayerPieces);
        EXPECT_EQ(As<BasicPlayerStack>(board->GetStack(TableBoard::BottomLeft)) != nullptr, table.PlayerPieces);
        EXPECT_EQ(As<BasicPlayerPool>(board->GetPool()) != nullptr, table.PlayerPieces);
    }
}

TEST_F(TableBoardTest, AFullTableLinksEveryRackToTheStackTheNextSeatDrawsFrom)
{
    Model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1), Seat(12, 2), Seat(13, 3)});
    const auto board = New<TableBoard>(MasterBound, nullptr);
    const auto shown = board->Show();
    Settle();
    ASSERT_TRUE(shown.IsCompleted());
    // Linking comes after the show has finished, since it also hands the stacks' views to the
    // racks, as the last check shows.
    board->LinkFullTable();
    using B = TableBoard;
    // Each stack lies at the corner between a rack and the next one in turn: the rack throws onto
    // it and the next one draws from it. The chain goes round and ends at the bottom rack.
    EXPECT_EQ(board->GetRack(B::Bottom)->GetStackPile(), board->GetStack(B::BottomRight));
    EXPECT_EQ(board->GetStack(B::BottomRight)->GetRack(), board->GetRack(B::Right));
    EXPECT_EQ(board->GetRack(B::Right)->GetStackPile(), board->GetStack(B::TopRight));
    EXPECT_EQ(board->GetStack(B::TopRight)->GetRack(), board->GetRack(B::Top));
    EXPECT_EQ(board->GetRack(B::Top)->GetStackPile(), board->GetStack(B::TopLeft));
    EXPECT_EQ(board->GetStack(B::TopLeft)->GetRack(), board->GetRack(B::Left));
    EXPECT_EQ(board->GetRack(B::Left)->GetStackPile(), board->GetStack(B::BottomLeft));
    EXPECT_EQ(board->GetStack(B::BottomLeft)->GetRack(), board->GetRack(B::Bottom));
    EXPECT_EQ(board->GetPool()->GetRack(3), 3) << "the pile knows the racks bottom, right, top, left";
    EXPECT_TRUE(board->GetRack(B::Bottom)->StackViews[B::BottomLeft]);
}

TEST_F(TableBoardTest, TheGameContextBuildsTheBoardAfterThePoolAndShowsTheWholeTableAgainWhenItGoes)
{
    Model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1), Seat(12, 2), Seat(13, 3)});
    Model->MyPosition = 1;
    // The factory below gives out this one pool, so the test can see how often the context made it
    // ready.
    const auto pool = New<FakeTilePool>();
    GameContextInitializer initializer([pool](const auto&) { return pool; });
    const auto locator = initializer.Initialize(MasterLocator);
    const auto context = As<GameContext>(initializer.CreateContext(locator));
    int reconnectPrepared = 0;
    // Listening starts before the table is shown, because the event is raised during the show and
    // would otherwise be missed.
    Model->OnPrepareRackWhenReconnect.AddForEventLifetime([&] { ++reconnectPrepared; });

    const auto shown = context->ShowMain(ContextType{});
    Settle();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(pool->Initialized, 1);
    EXPECT_EQ(reconnectPrepared, 1);
    const auto board = context->Board();
    // With the local player on seat 1, the bottom place holds seat 1 and the left one (1 + 3) % 4
    // = 0.
    EXPECT_EQ(board->GetRack(TableBoard::Bottom)->Index, 1);
    EXPECT_EQ(board->GetRack(TableBoard::Left)->Index, 0);
    EXPECT_EQ(board->GetStack(TableBoard::BottomLeft)->GetRack(), board->GetRack(TableBoard::Bottom));
    // The pile is found under RemotePlayerPool although a seated player's pile is a
    // BasicPlayerPool, so those who look it up need not know which kind the board built.
    EXPECT_EQ(context->Find(typeid(RemotePlayerPool)), board->GetPool());
    EXPECT_EQ(context->Find(typeid(BasicPlayerRackController)), board->GetRack(TableBoard::Bottom));

    // Drawing of the table is turned off, as something that covers it might do. Disposing the
    // context has to turn it on again, or it would stay off after the context is gone.
    Views->ChangeGameParentRenderState(false);
    context->Dispose();
    EXPECT_TRUE(Views->GameParentRendering);
}

TEST_F(TableBoardTest, TheTableWaitsForItsGiftCatalogueButOpensAlsoWhenItCannotBeRead)
{
    const auto gifts = New<PendingGiftCatalogue>();
    // Registered before the context is created, so the context finds this catalogue and waits for
    // its load.
    MasterBound->Add<IGiftInfoProvider>(gifts);
    GameContextInitializer initializer([](const auto&) { return New<FakeTilePool>(); });
    const auto context = As<GameContext>(initializer.CreateContext(initializer.Initialize(MasterLocator)));

    const auto shown = context->ShowMain(ContextType{});
    Settle();
    EXPECT_EQ(gifts->Inits, 1);
    EXPECT_FALSE(shown.IsCompleted()) << "the seats show the gifts of the players from the start";

    // A cancelled load stands for a catalogue that cannot be read. The show must end in success
    // all the same, because gifts are no condition for playing.
    gifts->Loaded.TrySetCanceled();
    Settle();
    EXPECT_TRUE(shown.IsSucceeded());
    context->Dispose();
    EXPECT_EQ(gifts->Clears, 1) << "the next table loads the gifts of its own theme";
}

TEST_F(TableBoardTest, TheWinningHandIsLaidOutAndAHandEndedByDeparturesLeavesTheRackEmpty)
{
    Deal(FifteenTiles);
    // The rack shows the winner's sets even though the winner sits on the other seat: two sets of
    // three replace the fifteen tiles of the hand, which gives the count of 6.
    Model->LastWinnerData = std::make_shared<WinnerData>(std::vector<std::vector<int>>{{0, 1, 2}, {13, 26, 39}},
                                                         Model->GetPlayerFromPosition(1), 9, false, false, false);
    Model->OnGameEnd.Raise();
    EXPECT_EQ(PlayerRack->GetTileCount(), 6);
    ASSERT_EQ(RackView()->EndSets.size(), 2u);
    EXPECT_TRUE(RackView()->EndSets[0]->IsRun());

    // No sets at all, unlike an empty list of sets, is how the model tells a hand that ended by
    // departures. The sets of the win before must go too.
    Model->LastWinnerData =
        std::make_shared<WinnerData>(std::nullopt, Model->GetPlayerFromPosition(1), 9, false, false, true);
    Model->OnGameEnd.Raise();
    EXPECT_EQ(PlayerRack->GetTileCount(), 0);
}

TEST_F(TableBoardTest, AnEmptySeatsThrowIsIgnoredAndTheNextSeatMayDraw)
{
    Deal(FifteenTiles);
    // The rack stays in place when its user leaves; only its filled state changes, and that state
    // decides whether a throw is followed.
    Model->PlayerLeft(Model->GetPlayerFromPosition(1));
    EXPECT_FALSE(Opponent->IsFilled());
    Opponent->OnTileThrown(44, 0, false);
    EXPECT_FALSE(OwnStack->Peek()) << "a seat without a user throws nothing";

    Model->PlayerJoined(Seat(12, 1));
    EXPECT_TRUE(Opponent->IsFilled());
    // The throw names seat 1 itself as the next. The newly seated rack takes this as leave to draw
    // and does not throw 9 a second time.
    Opponent->OnTileThrown(9, 1, false);
    EXPECT_TRUE(Opponent->CanDraw());
    EXPECT_FALSE(ThrowStack->Peek() && ThrowStack->Peek()->Id() == 9) << "naming the next seat sends nothing";
}

TEST_F(TableBoardTest, ASeatedPlayersStackKeepsItsStateWhenLinkedDuringAGame)
{
    Model->SetStackTileIds(std::vector<std::vector<int>>{{4, 5}, {}});
    Deal(FifteenTiles);
    EXPECT_TRUE(ThrowStack->Tiles().empty()) << "a normal game follows the live moves";
    Model->IsReconnect = true;
    // The same link as in Deal, made again with the flag set. Now the stack takes over the model's
    // tiles 4 and 5, with the last of them on top.
    PlayerRack->SetStackPile(ThrowStack);
    ASSERT_EQ(ThrowStack->Tiles().size(), 2u) << "a re-entered game shows what the model holds";
    EXPECT_EQ(ThrowStack->Peek()->Id(), 5);
}

TEST_F(TableBoardTest, RelinkingFollowsTheTurnOrderOfTheFilledSeats)
{
    using B = TableBoard;
    struct Case
    {
        int MaxPlayers;
        std::vector<int> Seated;
        bool Active;
        /// The drawing rack of each corner: bottom-right, top-right, top-left, bottom-left; -1 for an idle stack.
        std::array<int, 4> Drawers;
    };
    // With seats 0, 1 and 2, right draws at the bottom-right corner and top at the top-right; seat
    // 3 is empty, so top-left is idle, and bottom still draws at its own bottom-left. With two
    // players the opponent counts as sitting on top, even before he has come. In the last case the
    // local seat is the empty one and bottom-left is idle.
    const Case cases[] = {
        {3, {0, 1, 2}, true, {B::Right, B::Top, -1, B::Bottom}},
        {2, {0}, false, {B::Top, -1, -1, B::Bottom}},
        {2, {0, 2}, true, {B::Top, -1, -1, B::Bottom}},
        {4, {0, 1, 2, 3}, true, {B::Right, B::Top, B::Left, B::Bottom}},
        {3, {1, 2, 3}, true, {B::Right, B::Top, B::Left, -1}},
    };
    for (const Case& table : cases) {
        std::vector<TablePlayerPtr> players;
        for (const int seat : table.Seated)
            players.push_back(Seat(10 + seat, seat));
        Model->InitPlayers(players);
        Model->MaxPlayerCount = table.MaxPlayers;
        Model->IsGameActive = table.Active;
        // Built anew for each case and after the model has been written, because the board takes
        // its seats from the model. Show has to settle before Relink, as with a full table.
        const auto board = New<TableBoard>(MasterBound, nullptr);
        static_cast<void>(board->Show());
        Settle();
        board->Relink();
        for (int corner = 0; corner < 4; ++corner) {
            const auto drawer = board->GetStack(static_cast<B::Corner>(corner))->GetRack();
            const int expected = table.Drawers[static_cast<std::size_t>(corner)];
            EXPECT_EQ(drawer, expected < 0 ? nullptr : board->GetRack(static_cast<B::Place>(expected)))
                << table.Seated.size() << " of " << table.MaxPlayers << ", corner " << corner;
        }
    }
}

TEST_F(TableBoardTest, AMirroredPileDrawForASeatWithoutARackMovesNothing)
{
    // Three players are seated, but Deal builds racks for seats 0 and 1 only, so seat 2 has a
    // player and no rack.
    Model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1), Seat(12, 2)});
    Deal(FifteenTiles);
    ServerThrow(9, 1);
    // The turn is put on seat 2 by hand, so the draw belongs to a seat that the pile knows no rack
    // for. Had the tile left the pile, it would have nowhere to go.
    Model->SetCurrentPlayingPosition(2);
    Model->PileCount -= 1;
    Model->PickTile(true, 20, 1, false);
    EXPECT_TRUE(Pool->TopTile()) << "the tile stays on the pile";
    EXPECT_FALSE(Pool->PlayerDrew());
    EXPECT_TRUE(PoolView()->ToRack.empty());
}

TEST_F(TableBoardTest, AWatcherWhoTakesASeatGetsThePlayersOwnPiecesWhileMessagesWait)
{
    Model->MyPosition = ActiveGameModel::NoSeat;
    GameContextInitializer initializer([](const auto&) { return New<FakeTilePool>(); });
    const auto context = As<GameContext>(initializer.CreateContext(initializer.Initialize(MasterLocator)));
    static_cast<void>(context->ShowMain(ContextType{}));
    Settle();
    // Kept beyond the change of seats, so that the test can ask the old rack whether its view is
    // still loaded.
    const auto watched = context->Board()->GetRack(TableBoard::Bottom);
    ASSERT_TRUE(context->Board()->IsWatching());

    Model->MyPosition = 1;
    // Server messages are paused before this call returns and resumed when the new pieces stand,
    // so that no move reaches a table that is half rebuilt. The log is therefore read once before
    // Settle and once after it.
    const auto relinked = context->ReArrangeAllGameItemConnections();
    EXPECT_THAT(Remote->Log, ElementsAre("pause"));
    Settle();
    ASSERT_TRUE(relinked.IsCompleted());
    EXPECT_THAT(Remote->Log, ElementsAre("pause", "resume"));
    // The board is fetched from the context again, since taking a seat replaces the watcher's
    // pieces with the player's own.
    const auto board = context->Board();
    EXPECT_FALSE(board->IsWatching());
    EXPECT_EQ(board->GetRack(TableBoard::Bottom)->Index, 1);
    EXPECT_EQ(board->GetStack(TableBoard::BottomLeft)->GetRack(), board->GetRack(TableBoard::Bottom));
    EXPECT_EQ(context->Find(typeid(RemotePlayerPool)), board->GetPool());
    EXPECT_FALSE(watched->ViewLoaded()) << "the watched seat's rack is let go";
    context->Dispose();
}

} // namespace

// The player's own clock is told on his rack: a red countdown in the last seconds of his turn, which goes when he
// plays in time; and when the time runs out, the tile that the server threw for him, after which a press says that
// his time ran out until his next turn begins.
TEST_F(TableBoardTest, TheOwnTurnCountsDownOverTheRackAndGoesWhenThePlayerDiscardsInTime)
{
    Deal(FifteenTiles);
    // The first turn lasts 25 seconds, so after 19 there are 6 left, one too many for the
    // countdown.
    AdvanceSeconds(19);
    EXPECT_EQ(RackView()->Notice, "") << "the countdown came before the turn's last seconds";
    AdvanceSeconds(1.5);
    // 20.5 seconds have gone and 4.5 are left, which is shown rounded up as 5. One second later
    // 3.5 are left and the notice says 4.
    EXPECT_EQ(RackView()->Notice, Util::LocalizedFormat("turn_seconds_left", 5));
    EXPECT_TRUE(RackView()->Urgent);
    AdvanceSeconds(1);
    EXPECT_EQ(RackView()->Notice, Util::LocalizedFormat("turn_seconds_left", 4));

    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(9), false));
    // The countdown goes with the player's press and does not wait for the server's echo.
    EXPECT_EQ(RackView()->Notice, "") << "the countdown outlived the player's own discard";
    ServerThrow(9, 1);
    // Time now passes in the opponent's turn and must not bring a countdown back on the player's
    // rack.
    AdvanceSeconds(10);
    EXPECT_EQ(RackView()->Notice, "");
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));
}

namespace {

/// A discard's glide onto its stack, which ends when the test lands it.
class Glide final : public QueueableEvent<>
{
public:
    // Does nothing, so the event stays unfinished once it has been started, until the test lands
    // it.
    void Execute() override {}
    void Land() { OnEventCompleted(); }
};

} // namespace

TEST_F(TableBoardTest, ATurnThatRunsOutNamesTheTileThrownForThePlayerAndALatePressSaysTheTimeRanOut)
{
    // The table's turns, whose next one begins when the thrown tile has glided onto its stack.
    const auto turns = New<TableTurns>(Model);
    MasterBound->Add(turns);
    const auto glide = New<Glide>();
    // Stands in for the view, which would track a real glide. While the glide is under way the
    // turns are waiting, so the timed-out turn counts as the latest one.
    Model->OnThrowTile.AddForEventLifetime([&] { turns->Track(glide, {}); });
    Deal(FifteenTiles);
    // The whole 25 seconds have gone and the server has not thrown yet, so the rack can say only
    // that the time is up.
    AdvanceSeconds(25);
    EXPECT_EQ(RackView()->Notice, Util::Localized("turn_time_up"));
    EXPECT_TRUE(RackView()->Urgent);

    ServerThrow(9, 1, true);
    EXPECT_THAT(RackView()->Discarded, ElementsAre(9)) << "the rack did not mirror the server's throw";
    // Tile 9 is the red 10, since numbers start at 1 and ids at 0. The notice is no longer urgent,
    // because there is nothing left for the player to do.
    EXPECT_EQ(RackView()->Notice,
              Util::LocalizedFormat("turn_time_ran_out", Util::LocalizedFormat("tile_name_red", 10)));
    EXPECT_FALSE(RackView()->Urgent);
    EXPECT_THAT(Requests->Log, IsEmpty());

    // A press on a tile and one on the pile are both answered with the time-out, and not with the
    // plain word that it is another player's turn.
    for (const bool discard : {true, false}) {
        EXPECT_FALSE(discard ? PlayerRack->TryToPushTileToStackPile(OnRack(0), false)
                             : Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
        EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_time_ran_out")) << discard;
    }
    // Once the next player's turn has begun, a press is out of turn like any other.
    glide->Land();
    ASSERT_FALSE(turns->IsWaiting());
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));

    // The word stands while he is not at his rack, or a popup stands over it, into his next turn: a discard pressed
    // there before drawing says that the server played the turn before.
    AdvanceSeconds(10);
    ServerThrow(30, 0);
    // 20 of the new turn's 30 seconds are left, too many for a countdown, so the notice about the
    // thrown tile still stands.
    AdvanceSeconds(10);
    EXPECT_EQ(RackView()->Notice,
              Util::LocalizedFormat("turn_time_ran_out", Util::LocalizedFormat("tile_name_red", 10)))
        << "the word of the thrown tile went before the player moved again";
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_last_turn_ran_out"));

    // Once he has drawn, that is old news: the word goes, and a tile from the left stack given back asks for a draw
    // as always.
    const TilePtr taken = OwnStack->Peek();
    // Tile 30, which the opponent has just thrown, is on top of the left stack. Taking it counts
    // as the draw that clears the notice, and giving it back does not bring the notice again.
    ASSERT_TRUE(taken && OwnStack->TryToPush(taken));
    EXPECT_EQ(RackView()->Notice, "") << "the word of the thrown tile outlived his draw";
    ASSERT_TRUE(PlayerRack->TryToPullTile(taken));
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_pick_tile"));

    // A turn played in time forgets the time-out.
    ASSERT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    ServerThrow(0, 1);
    // After a turn that he ended himself, the answer is the ordinary one again: the time-out of
    // the turn before last must leave no trace.
    EXPECT_FALSE(PlayerRack->TryToPushTileToStackPile(OnRack(1), false));
    EXPECT_EQ(InfoBar->GetCurrentMessage(), Util::Localized("alert_not_your_turn"));
}

// In his next turn's last seconds the countdown takes the place of the word, which does not come back.
TEST_F(TableBoardTest, TheNextTurnsCountdownTakesThePlaceOfTheWordOfAThrownTile)
{
    Deal(FifteenTiles);
    // One second more than the 25 of the first turn, so the throw below comes for a turn that has
    // run out.
    AdvanceSeconds(26);
    ServerThrow(9, 1, true);
    ServerThrow(30, 0);
    // 4.5 of the 30 seconds are left, shown as 5.
    AdvanceSeconds(25.5);
    EXPECT_EQ(RackView()->Notice, Util::LocalizedFormat("turn_seconds_left", 5));
    ASSERT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    // A draw removes the notice about a thrown tile but not the countdown, since the player still
    // has to discard in the same seconds.
    EXPECT_EQ(RackView()->Notice, Util::LocalizedFormat("turn_seconds_left", 5)) << "a draw took the countdown away";
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(0), false));
    EXPECT_EQ(RackView()->Notice, "");
}

// The tile that the server drew for him when his time ran out, and threw at once, is one he never saw: the word says
// that the table drew it, where a tile of his own rack is named as his.
TEST_F(TableBoardTest, ATileDrawnAndThrownForThePlayerAtTheTimeOutIsToldAsDrawnForHim)
{
    Deal(FifteenTiles);
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(9), false));
    ServerThrow(9, 1);
    ServerThrow(30, 0);
    // 4 of the 30 seconds are left. What makes the draw and the throw below the server's own is
    // their last argument, not the clock.
    AdvanceSeconds(26);
    Model->PileCount -= 1;
    Model->PickTile(true, 33, 1, true);
    ASSERT_TRUE(OnRack(33)) << "the draw made for him did not reach his rack";
    // The tile came by a draw made for him and leaves in the same turn, so the rack has to
    // remember that draw to choose this text.
    ServerThrow(33, 1, true);
    EXPECT_EQ(RackView()->Notice,
              Util::LocalizedFormat("turn_time_ran_out_drawn", OwnTurnClock::TileName(Tile(33, Indicator))));
}

// Back after a dropped connection, the player is told which of his tiles the server threw for him while he was away:
// those of his saved layout that his rack on the server lacks and that lie on his own stack. A tile that he took from
// the left stack as the connection went, and that the server never saw, lies on that stack still and is not named.
TEST_F(TableBoardTest, BackAfterADropThePlayerIsToldWhichOfHisTilesTheServerThrewForHimWhileAway)
{
    constexpr int Discarded = 9, Taken = 30, ThrownForHim = 0;
    // The hand after the discard of 9, which is the last tile of the list.
    std::vector<int> held(FifteenTiles.begin(), FifteenTiles.end() - 1);
    // The same hand without its first tile, 0, which the server threw, and with the 30 taken from
    // the left: 13 + 1 = 14 tiles.
    std::vector<int> heldAfterThrow(held.begin() + 1, held.end());
    heldAfterThrow.push_back(Taken);
    struct Case
    {
        const char* What;
        std::vector<int> ServerRack;
        std::vector<std::vector<int>> Stacks;
        std::string Told;
    };
    // In the first case the layout's 30 is missing from the server's rack but lies on the left
    // stack, and 60 on his own stack was never in his layout, so nothing is told. In the second, 0
    // is missing from the rack and lies on his own stack, so the red 1 is named. His own discard 9
    // had left the layout before the drop.
    const Case cases[] = {
        {"the take never reached the server, which drew for him and threw that tile",
         held,
         {{Discarded, 60}, {Taken}},
         ""},
        {"the server threw one of his tiles when his time ran out",
         heldAfterThrow,
         {{Discarded, ThrownForHim}, {}},
         Util::LocalizedFormat("turn_thrown_while_away", Util::LocalizedFormat("tile_name_red", 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Model->IsReconnect = false;
        // Takes the state off Playing, where the round before left it, so that Deal's last step is
        // a change again.
        Model->GameState.SetValue(ActiveGameModel::State::Starting);
        DealThrowAndTakeFromTheLeft(Discarded, Taken);
        ReconnectTo(c.ServerRack, c.Stacks);
        EXPECT_EQ(PlayerRack->GetTileCount(), static_cast<int>(c.ServerRack.size()));
        EXPECT_EQ(RackView()->Notice, c.Told);
    }
    // The word stands into his turn, until he draws.
    Model->IsReconnect = false;
    AdvanceSeconds(20);
    ServerThrow(31, 0);
    // 28 of the 30 seconds are left, so no countdown can have pushed the notice aside.
    AdvanceSeconds(2);
    EXPECT_EQ(RackView()->Notice, cases[1].Told);
    ASSERT_TRUE(Pool->TryToPushTileToPlayerRack(Pool->TopTile()));
    EXPECT_EQ(RackView()->Notice, "");
}

// A second drop before his next move names only what went in that absence: the rack is saved as filled on his return.
TEST_F(TableBoardTest, ASecondDropInTheSameHandDoesNotNameTheFirstDropsTileAgain)
{
    constexpr int Discarded = 9, Taken = 30, ThrownForHim = 0;
    std::vector<int> held(FifteenTiles.begin(), FifteenTiles.end() - 1);
    std::vector<int> heldAfterThrow(held.begin() + 1, held.end());
    heldAfterThrow.push_back(Taken);
    DealThrowAndTakeFromTheLeft(Discarded, Taken);

    // First absence: 0 is gone from the rack and lies on his own stack above the 9 that he threw
    // himself.
    ReconnectTo(heldAfterThrow, {{Discarded, ThrownForHim}, {}});
    Model->IsReconnect = false;
    const std::string first =
        Util::LocalizedFormat("turn_thrown_while_away", Util::LocalizedFormat("tile_name_red", 1));
    EXPECT_EQ(RackView()->Notice, first);
    // The filled rack is saved on his return, before he makes a move. Without that, the next
    // return would compare with the layout from before the first drop and find 0 missing once
    // more.
    const auto saved = PlayerRack->TilePositionDiskRecorder().LoadData();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->HasItem(ThrownForHim)) << "the saved layout still holds the tile that went while he was away";

    // His turn's countdown takes the word's place; he drops again, and the server draws a tile for him and throws it.
    ServerThrow(31, 0);
    AdvanceSeconds(26);
    ASSERT_EQ(RackView()->Notice, Util::LocalizedFormat("turn_seconds_left", 4));
    // Tile 0 still lies on his stack, but the saved layout no longer has it. The new tile 60 was
    // drawn and thrown while he was away, so it was never in the layout either.
    ReconnectTo(heldAfterThrow, {{Discarded, ThrownForHim, 60}, {31}});
    EXPECT_NE(RackView()->Notice, first) << "the second return named the first absence's tile again";
}

TEST_F(TableBoardTest, WhatCoversTheTableReadsTheRacksOwnTurnClockFromItsStartToItsEnd)
{
    EXPECT_FALSE(OwnTurn->IsRunning());
    Deal(FifteenTiles);
    AdvanceSeconds(3);
    ASSERT_TRUE(OwnTurn->SecondsLeft().has_value()) << "the player's first turn left nothing to read";
    // 25 - 3 = 22. The tolerance leaves room for the small time steps in which the clock may move.
    EXPECT_NEAR(*OwnTurn->SecondsLeft(), 22, 0.1);
    ASSERT_TRUE(PlayerRack->TryToPushTileToStackPile(OnRack(9), false));
    // The clock stops with the player's press, ahead of the server's echo.
    EXPECT_FALSE(OwnTurn->IsRunning()) << "the turn still ran after the player's own discard";

    // The next turn of his runs out: the server's throw ends it.
    ServerThrow(9, 1);
    ServerThrow(30, 0);
    ASSERT_TRUE(OwnTurn->SecondsLeft().has_value());
    EXPECT_NEAR(*OwnTurn->SecondsLeft(), 30, 0.1) << "the turn's length is not the server's";
    AdvanceSeconds(31);
    // 31 seconds of 30 have passed, and the time left stops at zero instead of going below it.
    // There is still a value to read, because the turn ends with the server's throw and not with
    // the clock.
    EXPECT_EQ(OwnTurn->SecondsLeft(), 0.0);
    ServerThrow(0, 1, true);
    EXPECT_FALSE(OwnTurn->IsRunning()) << "the turn still ran after the server played it";
}

TEST_F(TableBoardTest, TheStarAndWildTilesAreNamedAsSuchAndOthersByColourAndNumber)
{
    EXPECT_EQ(OwnTurnClock::TileName(Tile(Tile::FirstFakeJokerId)), Util::Localized("tile_name_star"));
    EXPECT_EQ(OwnTurnClock::TileName(Tile(13 * 3 + 6)), Util::LocalizedFormat("tile_name_yellow", 7));
    EXPECT_EQ(OwnTurnClock::TileName(Tile(52 + 13 + 12)), Util::LocalizedFormat("tile_name_blue", 13));
    // The face after the indicator is named as the rack shows it, the wild tile, in either deck.
    EXPECT_EQ(OwnTurnClock::TileName(Tile(3, 2)), Util::Localized("tile_name_wild"));
    // 55 - 52 = 3, the same face as tile 3. The indicator 2 makes the face after it wild in both
    // decks.
    EXPECT_EQ(OwnTurnClock::TileName(Tile(52 + 3, 2)), Util::Localized("tile_name_wild"));
}
