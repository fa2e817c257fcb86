#include "Tools/Board/TableScenario.h"

#include "Core/Contexts/ContextType.h"
#include "Core/Controller/Concrete/Game/BasicPlayerRackController.h"
#include "Core/Controller/Concrete/Game/Seat/BasicGameProfileController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/Table/BasicGameController.h"
#include "Core/Controller/Concrete/Game/Table/GoingDoublePopupController.h"
#include "Core/Controller/Concrete/Game/TableBoard.h"
#include "Core/Controller/Concrete/Vedozo/VedozoGameController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/ChatMessageModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Game/Table/BaseGameUIView.h"
#include "Core/View/Concrete/Game/Table/TableViews.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Async.h"
#include "Runtime/Handle.h"

namespace Quadrel::Tools {

using namespace Platform;
using namespace Quadrel::Core;

namespace {

using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;
using Locator = Pellacor::ServiceLocating::IServiceLocator;

// The tile id given to the model as trump and to each stack tile. The hand set in Show also holds
// Indicator + 1, so a new value here changes that hand too.
constexpr int Indicator = 40;
// Must stay at 13 or less: Show numbers the stack tiles as corner * 13 + id, and a larger count
// would run into the next corner's ids.
constexpr int TilesPerStack = 12;

/// The scenario talks to no server.
class NoRequests final : public IRequestService
{
public:
    // The controllers can send whatever they like; each call returns at once and no reply follows,
    // so the table changes through the model alone.
    void SendAcceptTableInvitation(std::int64_t) override {}
    void SendAddFriend(std::int64_t) override {}
    void SendRespondFriendRequest(std::int64_t, bool) override {}
    void SendAuthenticate(const AuthenticateRequest&) override {}
    void SendChatMessage(const std::string&) override {}
    void SendCreateTable(std::string, std::int64_t, std::int32_t) override {}
    void SendVuredCancelPlayNow() override {}
    void SendVuredEnter() override {}
    void SendVuredLeave() override {}
    void SendVuredPlayNow(std::int64_t) override {}
    void SendDrawTile(int) override {}
    void SendFetchUserProfile(std::string) override {}
    void SendFriendsList() override {}
    void SendGameEnd(int, const std::vector<std::vector<int>>&) override {}
    void SendGetChips() override {}
    void SendGetRoomData(int, std::int64_t, std::int64_t) override {}
    void SendGetRooms() override {}
    void SendGetTableData(int) override {}
    void SendGift(const std::vector<std::int64_t>&, int) override {}
    void SendGoToDouble() override {}
    void SendJoinFriendGame(std::int64_t) override {}
    void SendJoinGame(int, bool) override {}
    void SendJoinRoom(std::int32_t, std::int64_t, std::int64_t) override {}
    void SendLeaderboardDaily() override {}
    void SendLeaderboard() override {}
    void SendLeaveRoom() override {}
    void SendLegal(bool, bool, const std::string&) override {}
    void SendNotifyUserBoughtChips() override {}
    void SendQuickPlay() override {}
    void SendRemoveFriend(std::int64_t) override {}
    void SendReturnToRoom() override {}
    void SendRoomInvitableUserListUpdate(int, int, int) override {}
    void SendSit(int) override {}
    void SendStartGameByOwner() override {}
    void SendTableInviteUser(std::int64_t) override {}
    void SendThrowTile(int) override {}
    void SendTimeBonus() override {}
    void SendTrump() override {}
    void SendUsersInRoom(int, int, int) override {}
    void SendPreviousWeekLeaderboard(const std::vector<std::string>&) override {}
    void SendWeeklyLeaderboard(const std::vector<std::string>&) override {}
    void SendVedozoEnter() override {}
    void SendVedozoStart(const std::string&) override {}
    void SendVedozoMatchMake(const std::optional<std::string>&) override {}
    void SendCancelVedozoMatchMake() override {}
    void SendVedozoRetry(const std::string&, int) override {}
    void SendVedozoRetryCancel() override {}
    void SendVedozoBuyOptions(const std::string&, const std::string&, bool) override {}
    void SendVedozoBuyOptionCancel(const std::string&) override {}
    void SendVedozoBuyOptionsCancel(const std::vector<std::string>&) override {}
    void SendVedozoMiniPrize(const std::string&) override {}
    void SendVedozoFinalPrize() override {}
    void SendVedozoUserStatus() override {}
    void SendVedozoLobbyLeave() override {}
    void SendVedozoAnnouncementStatistics() override {}
    void SendRoomCardInfo() override {}
    void SendFillBotForDefaultGameRequest() override {}
    void SendFillBotPlayersForRiskyAndVedozoGameRequest() override {}
    void SendWatchAndPlayEnter() override {}
    void SendContinuousPlayEnter() override {}
};

/// Keeps nothing: the rack's layout recorder writes here.
class NoPrefs final : public IPrefs
{
public:
    // The answers agree with each other: no keys, HasKey false and Find null. A reader finds
    // nothing stored, even straight after a SetValue.
    std::vector<std::string> GetAllKeys() const override { return {}; }
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void Save() override {}
    const PrefValue* Find(std::string_view) const override { return nullptr; }
    void SetValue(std::string_view, PrefValue) override {}
};

/// Shows no message popup: the shots that show one build it themselves.
class NoPopups final : public IBasicPopupManager
{
public:
    // The model passed in is dropped, so a controller that asks for a message leaves the picture
    // unchanged.
    void CreateBasicPopup(std::shared_ptr<BasicPopupModel>, bool) override {}
    void Dispose() override {}
};

// Makes a player whose details follow from the position, so that repeated runs look the same.
// Position 2, for example, gets 7'900 chips and level 3 + 7 * 2 = 17. The position must not be
// negative, as the remainder would then index before the arrays.
TablePlayerPtr Seat(std::int64_t userId, int position)
{
    static constexpr const char* Names[] = {"Deniz", "Ada Yılmaz", "Bora", "Cemre Kaya"};
    static constexpr std::int64_t Chips[] = {12'450, 48'200, 7'900, 1'250'000};
    auto player = std::make_shared<TablePlayer>();
    player->UserId = userId;
    player->Position = position;
    player->UserName = Names[position % 4];
    player->Chips = Chips[position % 4];
    player->Level = 3 + 7 * position;
    return player;
}

} // namespace

struct TableScenario::Parts
{
    std::shared_ptr<Node> Layout = Node::Create("GameLayout");
    std::shared_ptr<Node> Bottom = Node::Create("Bottom");
    // Stays null when table pieces or seats are shown, since Show loads the felt just for the bare
    // board.
    std::shared_ptr<Node> Felt;
    std::shared_ptr<ViewGenerator> Generator;
    // Has to be declared before the locator below: members are initialised in the order of
    // declaration, and that one is built from a handle to this one.
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Locator> Locator =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<ActiveGameModel> Model = New<ActiveGameModel>();
    std::shared_ptr<TilePool> Pool;
    std::shared_ptr<TableBoard> Board;
    std::shared_ptr<BaseGameController> Game;
    std::vector<std::shared_ptr<BasicGameProfileController>> Seats;
    std::shared_ptr<GoingDoublePopupController> GoingDouble;
    std::shared_ptr<GameChatMessages> Chat = New<GameChatMessages>();
    // Copied in the constructor because Show reads the options later, when the caller's own may be
    // gone.
    TableScenarioOptions Options;
};

TableScenario::TableScenario(TableScenarioOptions options) : _parts(std::make_unique<Parts>())
{
    _parts->Options = options;
    // Provided just when there is none yet, so texts set up by the host or by an earlier scenario
    // stay in use.
    if (!Find<Localization>())
        Provide<Localization>(std::make_shared<Localization>(QmlEngine::Assets() / "Texts"));
    Parts& parts = *_parts;
    parts.Bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    parts.Bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = parts.Bottom->Add<CanvasFactory>(*parts.Bottom);
    std::vector<ViewRefPair> views = GameBoardViews();
    // Seats alone need these views too, because Show creates the seat controllers for either
    // option.
    if (options.TablePieces || options.Seats)
        for (auto& view : TablePieceViews())
            views.push_back(std::move(view));
    // From the race's views just the game's base and its view are taken; the others are left out
    // of the generator's list.
    if (options.TablePieces && options.Race)
        for (auto& view : VedozoViews())
            if (view.name == ViewName::VedozoGameBase || view.name == ViewName::VedozoGameView)
                views.push_back(std::move(view));
    for (const auto& view : options.MoreViews)
        views.push_back(view);
    // The list is moved into the generator, so every view a controller will ask for has to be
    // added before this line.
    parts.Generator = New<ViewGenerator>(factory, std::move(views), std::vector<ThemeViewRefPair>{}, *parts.Layout);
    // Registered under the interface rather than the concrete type, as are the preferences,
    // requests, popups and pool below.
    parts.Locator->Add<IViewGenerator>(parts.Generator);
    parts.Locator->Add(parts.Model);
    parts.Locator->Add(New<InfoBarModel>());
    parts.Locator->Add(parts.Chat);
    const auto user = New<UserModel>();
    // The same id as the player at position 0 in a game that isn't watched (firstUser is 10),
    // which makes that seat the local user's.
    user->UserId = "10";
    parts.Locator->Add(user);
    parts.Locator->Add<IPrefs>(New<NoPrefs>());
    parts.Locator->Add<IRequestService>(New<NoRequests>());
    parts.Locator->Add<IBasicPopupManager>(New<NoPopups>());
    // Stays null outside Vured mode, and the pool is then built with a null helper.
    std::shared_ptr<VuredTileHelper> vuredTiles;
    if (options.Vured) {
        parts.Model->GameType = ActiveGameModel::GameMode::Vured;
        vuredTiles = New<VuredTileHelper>(parts.Model);
        parts.Locator->Add(vuredTiles);
    }
    // Comes after the generator, the model's game type and the tile helper, as the pool is given
    // all three.
    parts.Pool = New<TilePool>(parts.Generator, parts.Model, vuredTiles);
    parts.Locator->Add<ITilePool>(parts.Pool);

    ActiveGameModel& model = *parts.Model;
    // Race has an effect just together with TablePieces; the same test is repeated in Show, and
    // the two must agree or the model and the controllers would describe different games.
    const bool race = options.TablePieces && options.Race;
    model.MaxPlayerCount = race ? 2 : 4;
    // A watcher has no seat; the four players are others than the local user (10).
    const bool spectator = options.TablePieces && options.Spectator;
    const std::int64_t firstUser = spectator ? 11 : 10;
    // The position -1 stands for having no seat. Show later asks the model AmISpectator to decide
    // on the hand and the turn.
    model.MyPosition = spectator ? -1 : 0;
    if (race) {
        // The two players of a race sit opposite each other.
        model.GameType = ActiveGameModel::GameMode::Vedozo;
        // The ids follow the positions: 10 and 12 when playing, 11 and 13 when watched. Positions
        // 1 and 3 stay free, which is why Show takes away the side seats.
        model.InitPlayers(std::vector<TablePlayerPtr>{Seat(firstUser, 0), Seat(firstUser + 2, 2)});
    } else {
        model.InitPlayers(std::vector<TablePlayerPtr>{Seat(firstUser, 0), Seat(firstUser + 1, 1),
                                                      Seat(firstUser + 2, 2), Seat(firstUser + 3, 3)});
    }
    // From here on the values are fixed sample data for the table and pot displays.
    model.IsGameActive = true;
    model.SetTrump(Indicator);
    model.GameCost = 2'500;
    model.GamePotData.SetReward(36'000);
    model.GamePotData.PlayerCount = 4;
    model.GamePotData.MinPlayerCountForSafe = 3;
    model.GamePotData.PlayerHandCount = 3;
    model.GamePotData.RequiredPlayerHandCount = 5;
}

// The controllers go first, while the pool and the nodes they were built on still exist. The null
// checks cover a scenario whose Show never ran or took the other path; the pool needs none because
// the constructor makes it.
TableScenario::~TableScenario()
{
    for (const auto& seat : _parts->Seats)
        seat->Dispose();
    if (_parts->GoingDouble)
        _parts->GoingDouble->Dispose();
    if (_parts->Game)
        _parts->Game->Dispose();
    _parts->Pool->Dispose();
    _parts->Layout->Destroy();
    _parts->Bottom->Destroy();
    if (_parts->Felt)
        _parts->Felt->Destroy();
}

Task<> TableScenario::Show()
{
    // Keeps the scenario pinned while the coroutine is suspended, since the code goes on using
    // _parts after each await.
    const auto pin = Self(this);
    Parts& parts = *_parts;
    if (parts.Options.TablePieces || parts.Options.Seats) {
        // The pool is initialised before the board exists and before any stack is filled.
        co_await parts.Pool->Initialize();
        std::vector<Task<>> shown;
        if (parts.Options.TablePieces) {
            // The race controller relies on the two race views added in the constructor under the
            // same options.
            if (parts.Options.Race)
                parts.Game = New<VedozoGameController>(parts.Locator, nullptr);
            else
                parts.Game = New<BasicGameController>(parts.Locator, nullptr);
            shown.push_back(parts.Game->Show());
        }
        // The order is bottom, right, top, left, and the index is passed on as the seat's place.
        // The lookup by TableBoard::Right and Left further down depends on it.
        const ViewName seats[] = {ViewName::BasicGameProfileViewBottom, ViewName::BasicGameProfileViewRight,
                                  ViewName::BasicGameProfileViewTop, ViewName::BasicGameProfileViewLeft};
        // All four seats are made even for a race; the two side ones are deactivated once the
        // board is up.
        for (int place = 0; place < 4; ++place) {
            parts.Seats.push_back(New<BasicGameProfileController>(parts.Locator, nullptr, seats[place], place));
            shown.push_back(parts.Seats.back()->Show());
        }
        // Waits for the game and the seats together, so the calls on the seats below run after
        // every Show has finished.
        co_await WhenAll(std::move(shown));
        for (const auto& seat : parts.Seats)
            seat->SetTableBackendPosition(seat->BackendPosition());
        // The bottom seat moves to the watcher's place, as the game context puts it for a spectator.
        parts.Seats.front()->SetSpectatorPosition(parts.Model->AmISpectator());
    } else {
        const auto felt = LoadView("Game", "Felt", nullptr, ViewSpace::World);
        co_await parts.Pool->Initialize();
        parts.Felt = co_await felt;
        parts.Felt->SetSorting(Sorting{SortingLayer::Default, 0});
    }
    // Made after the seats or the felt, and shown before its racks and stacks are used below.
    parts.Board = New<TableBoard>(parts.Locator, nullptr);
    co_await parts.Board->Show();
    const bool race = parts.Options.TablePieces && parts.Options.Race;
    // A race links the board from the model's two players, while the full table is linked for all
    // places.
    if (race)
        parts.Board->Relink();
    else
        parts.Board->LinkFullTable();
    if (race) {
        // Nobody sits at the sides of a race table: their seats and racks are gone, as the game context leaves them.
        for (const auto place : {TableBoard::Right, TableBoard::Left}) {
            parts.Seats[static_cast<std::size_t>(place)]->Deactivate();
            // A rack may have no view, hence the check. The result of Hide is dropped on purpose,
            // so this doesn't wait for the hiding to finish.
            if (const auto view = parts.Board->GetRack(place)->GetRackView())
                static_cast<void>(view->Hide());
        }
    }
    // Collects the same ids that go into the stack views, so that the model and the picture agree.
    // Corners skipped in a race keep an empty list.
    ActiveGameModel::StackList thrown;
    // Counts through the enum from BottomRight to BottomLeft inclusive, so the corners must be
    // numbered without gaps.
    for (int corner = TableBoard::BottomRight; corner <= TableBoard::BottomLeft; ++corner) {
        // Two players throw onto the two stacks between them; the far ones stay empty.
        if (race && (corner == TableBoard::TopRight || corner == TableBoard::TopLeft))
            continue;
        std::vector<TilePtr> tiles;
        for (int id = 0; id < TilesPerStack; ++id) {
            // Each corner has its own block of 13 ids: the corner numbered 2 gets 2 * 13 + 0 = 26
            // up to 2 * 13 + 11 = 37.
            tiles.push_back(std::make_shared<Tile>(corner * 13 + id, Indicator));
            thrown[static_cast<std::size_t>(corner)].push_back(corner * 13 + id);
        }
        parts.Board->GetStack(static_cast<TableBoard::Corner>(corner))->Fill(std::move(tiles));
    }
    parts.Model->SetStackTileIds(thrown);
    ActiveGameModel& model = *parts.Model;
    // A watcher has no hand, so the tiles are left unset. The player's hand has 15 tiles, one of
    // them Indicator + 1 = 41.
    if (!model.AmISpectator())
        model.TileIds = {0, 1, 2, 13, 14, 15, 26, 27, 3, 16, 29, Indicator + 1, 18, 31, 104};
    // What is left after dealing to the players actually present, less one more tile. A race has
    // two players instead of four, so its pile is larger by two hands.
    model.PileCount = ActiveGameModel::TilesBeforeDeal -
                      static_cast<int>(model.GetPlayers().size()) * ActiveGameModel::TilesPerPlayer - 1;
    model.SetCurrentPlayingPosition(0);
    // Seat 0 has the turn in either case, but the local user is marked as drawing just when
    // sitting there.
    model.AmIDraw = !model.AmISpectator();
    // Set after the stacks, hand and pile count, so that anything reacting to the change finds the
    // table complete.
    model.GameState.SetValue(ActiveGameModel::State::Playing);
    // The turn is started just when seats exist; the bare board goes without it.
    if (parts.Options.TablePieces || parts.Options.Seats)
        model.TurnStarted(0, 25);
    // Added after the game view has been shown, through the same chat object that the locator
    // hands out. The senders are seats 1 to 3, none of them the local user's seat 0.
    if (parts.Options.TablePieces && parts.Options.ChatLines) {
        const auto line = [](int seat, std::string text) {
            ChatMessageModel message;
            message.SenderPosition = seat;
            message.Content = std::move(text);
            return message;
        };
        parts.Chat->AddMessage(line(1, "Merhaba!"));
        parts.Chat->AddMessage(line(2, "Bol şans herkese, iyi oyunlar dilerim :)"));
        parts.Chat->AddMessage(line(3, "Teşekkürler"));
    }
    if (parts.Options.TablePieces && parts.Options.GoingDouble) {
        // The model is marked before the popup's controller is created, so the controller finds
        // the state already in place.
        model.AmIGoingDouble = true;
        model.PlayerGoingDouble(model.GetPlayerFromPosition(0));
        parts.GoingDouble = New<GoingDoublePopupController>(parts.Locator, nullptr);
        TableStackViews stacks;
        // All four corners are passed, including those a race leaves empty, and each view sits at
        // its corner's number. They are handed over before the popup is shown.
        for (int corner = TableBoard::BottomRight; corner <= TableBoard::BottomLeft; ++corner)
            stacks[static_cast<std::size_t>(corner)] =
                parts.Board->GetStack(static_cast<TableBoard::Corner>(corner))->GetStackView();
        parts.GoingDouble->SetStackViews(stacks);
        co_await parts.GoingDouble->Show();
    }
    // Done last, so the menu opens over a finished table. The game controller exists here because
    // TablePieces is set, and a view of another type is passed over by the cast.
    if (parts.Options.TablePieces && parts.Options.MenuOpen)
        if (const auto hud = As<BaseGameUIView>(parts.Game->BaseGameUIView()))
            hud->OnMenuPressed();
}

std::shared_ptr<TableBoard> TableScenario::Board() const
{
    // Null until Show has got as far as creating the board.
    return _parts->Board;
}

std::shared_ptr<ViewGenerator> TableScenario::Generator() const
{
    // Available straight after construction, without waiting for Show.
    return _parts->Generator;
}

std::shared_ptr<BasicPlayerRackView> TableScenario::PlayerRackView() const
{
    // Null before the board exists, and also when the bottom rack has no view or one of another
    // type, so callers must check the result.
    return _parts->Board ? As<BasicPlayerRackView>(_parts->Board->GetRack(TableBoard::Bottom)->GetRackView()) : nullptr;
}

} // namespace Quadrel::Tools
