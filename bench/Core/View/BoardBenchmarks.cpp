#include "Core/Contexts/ContextType.h"
#include "Core/Controller/Concrete/Game/PlayerRackController.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/TableBoard.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/GameBoardViews.h"
#include "Core/View/Concrete/Game/PlayerRackView.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/DesktopApp.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace Platform;
using namespace Quadrel::Core;
using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

QGuiApplication& Gui()
{
    static int argc = 1;
    static char name[] = "board_benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

/// Requests go nowhere in the benchmark; only what the board draws is measured.
class NoRequests final : public IRequestService
{
public:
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
    std::vector<std::string> GetAllKeys() const override { return {}; }
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void Save() override {}
    const PrefValue* Find(std::string_view) const override { return nullptr; }
    void SetValue(std::string_view, PrefValue) override {}
};

TablePlayerPtr Seat(std::int64_t userId, int position)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = userId;
    player->Position = position;
    return player;
}

/// One frame of a full table at 1334 x 750 on the software renderer (four racks, fifteen tiles in the player's, a
/// dozen tiles on each stack, the pile) while the player drags a tile: the scene's tick, the rack view's drag and
/// Qt drawing the window. Reports the slowest frames too, since a drag must never stutter.
void DragTileOnFullTable(benchmark::State& state)
{
    Gui();
    QTemporaryDir data;
    const auto clock = std::make_shared<Runtime::SteppedClock>();
    DesktopSession session({.DataFolder = data.path().toStdString()}, clock);
    Provide<Localization>(std::make_shared<Localization>(data.path().toStdString()));
    const auto frame = [&] {
        QCoreApplication::processEvents();
        WaitForCompiledViews(std::chrono::seconds(30));
        MainLoop::Current().WaitForWorkers();
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(16));
        session.RunFrame();
    };
    const auto settle = [&](int frames) {
        for (int count = 0; count < frames; ++count)
            frame();
    };

    const auto layout = Node::Create("GameLayout");
    const auto felt = LoadView("Game", "Felt", layout.get(), ViewSpace::World);
    const auto bottom = Node::Create("Bottom");
    bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    auto& factory = bottom->Add<CanvasFactory>(*bottom);
    const auto generator = New<ViewGenerator>(factory, GameBoardViews(), std::vector<ThemeViewRefPair>{}, *layout);
    const auto master = New<Master>();
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> locator =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(master));
    const auto model = New<ActiveGameModel>();
    locator->Add<IViewGenerator>(generator);
    locator->Add(model);
    locator->Add(New<InfoBarModel>());
    locator->Add(New<UserModel>());
    locator->Add<IPrefs>(New<NoPrefs>());
    locator->Add<IRequestService>(New<NoRequests>());
    const auto pool = New<TilePool>(generator);
    locator->Add<ITilePool>(pool);

    model->MaxPlayerCount = 4;
    model->MyPosition = 0;
    model->InitPlayers(std::vector<TablePlayerPtr>{Seat(10, 0), Seat(11, 1), Seat(12, 2), Seat(13, 3)});
    model->IsGameActive = true;
    model->SetTrump(40);

    const auto initialized = pool->Initialize();
    while (!initialized.IsCompleted() || !felt.IsCompleted())
        frame();
    const auto board = New<TableBoard>(locator, nullptr);
    const auto shown = board->Show();
    while (!shown.IsCompleted())
        frame();
    board->LinkFullTable();
    for (std::size_t corner = 0; corner < 4; ++corner) {
        std::vector<TilePtr> tiles;
        for (int id = 0; id < 12; ++id)
            tiles.push_back(std::make_shared<Tile>(static_cast<int>(corner) * 13 + id, 40));
        board->GetStack(static_cast<TableBoard::Corner>(corner))->Fill(std::move(tiles));
    }
    model->TileIds = {0, 1, 2, 13, 14, 15, 26, 27, 3, 16, 29, 5, 18, 31, 9};
    model->PileCount = 104 - 4 * 14 - 1;
    model->SetCurrentPlayingPosition(0);
    model->AmIDraw = true;
    model->GameState.SetValue(ActiveGameModel::State::Playing);
    settle(60);

    Scene& scene = Scene::Current();
    const auto rackView = As<BasicPlayerRackView>(board->GetRack(TableBoard::Bottom)->GetRackView());
    const auto tile = rackView->GetTileViews().front().Lock();
    const Vector2 start = scene.MainCamera().WorldToScreen(tile->GetNode().Position());
    scene.Pointer().Press(start);
    frame();
    std::vector<double> frames;
    float step = 0;
    for (auto _ : state) {
        step += 5;
        scene.Pointer().Move(start + Vector2{std::fmod(step, 700.f), std::fmod(step, 350.f)});
        const auto began = std::chrono::steady_clock::now();
        frame();
        benchmark::DoNotOptimize(session.Window().Grab());
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    scene.Pointer().Release(start);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
    }
    pool->Dispose();
    layout->Destroy();
    bottom->Destroy();
    settle(2);
}
BENCHMARK(DragTileOnFullTable)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
