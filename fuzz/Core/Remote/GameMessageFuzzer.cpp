#include "Core/Contexts/ContextType.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Server/ServerMaintenanceModel.h"
#include "Core/Model/Server/ServerRestartModel.h"
#include "Core/Model/TableInvitation/InviteFromTableQueue.h"
#include "Core/Model/TableInvitation/InviteTablePlayers.h"
#include "Core/Model/TableInvitation/TableInvitationModels.h"
#include "Core/Model/UserModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/GameResponseFactory.h"
#include "Core/Remote/Game/MenuResponseFactory.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/Service/Friends/FriendsManager.h"
#include "Core/Service/Level/LevelService.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Core/Service/Rooms/RoomsService.h"
#include "Core/Service/TableInvitation/IInvitePlayersService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/DictionaryServiceLocator.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/SteppedClock.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Quadrel::Core {
namespace {

/// The client's side of the game-server link without a socket: bytes go in as one read would deliver them, through
/// framing, identification and the message layer, to the real handlers over the real models.
/// Takes every profile and keeps the last, as the profile service would hand it on.
class LastProfile final : public IProfileService
{
public:
    Task<UserProfile> GetProfile(std::int64_t, bool) override { return Task<UserProfile>::Canceled(); }
    void ReceiveProfile(UserProfile userProfile) override { Last = std::move(userProfile); }
    std::int64_t LastRequestedUid() const override { return 0; }
    void SetLastRequestedId(std::int64_t) override {}

    UserProfile Last;
};

/// Lets everyone be invited whose chips are positive.
class AnyoneWithChips final : public IInvitePlayersService
{
public:
    bool IsOtherPlayerEligibleForInvitation(std::int64_t userChips, std::int64_t, std::int64_t) const override
    {
        return userChips > 0;
    }
    void StartInvitableUserInterval(bool) override {}
    void CancelInvitableUserInterval() override {}
};

struct Client
{
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

    /// The lobby's and the table's ids never coexist: a client listens in one of the two contexts.
    explicit Client(bool atTable) : AtTable(atTable)
    {
        User->UserId = "1001";
        Services->Add<ActiveGameModel>(Game);
        // The mode's wild tile follows every indicator that the table's model is given.
        Services->Add<VuredTileHelper>(New<VuredTileHelper>(Game));
        Services->Add<UserModel>(User);
        Services->Add<GameChatMessages>(New<GameChatMessages>());
        Services->Add<ILevelService>(New<LevelService>(User, nullptr, nullptr, nullptr));
        Services->Add<IRoomsService>(New<RoomsService>(nullptr, nullptr, nullptr, User));
        Services->Add<CurrentRoomModel>(New<CurrentRoomModel>());
        Services->Add<TosPpModel>(New<TosPpModel>());
        Services->Add<UserBannedData>(New<UserBannedData>());
        Services->Add<ServerMaintenanceModel>(New<ServerMaintenanceModel>());
        Services->Add<ServerRestartModel>(New<ServerRestartModel>());
        // The friends manager keeps its blocked list in preferences of a scratch folder.
        Services->Add<IFriendsManager>(New<FriendsManager>(FriendsManager::Services{
            .Prefs = New<BinaryPrefs>(std::filesystem::temp_directory_path() / "game-message-fuzzer",
                                      New<EmptyFileSystemSyncer>())}));
        Services->Add<InfoBarModel>(New<InfoBarModel>());
        Services->Add<LeaderboardCategories>(New<LeaderboardCategories>());
        Services->Add<Top25Model>(New<Top25Model>());
        Services->Add<PreviousTop25Model>(New<PreviousTop25Model>());
        Services->Add<InviteTablePlayers>(New<InviteTablePlayers>());
        Services->Add<InviteFromTableQueue>(New<InviteFromTableQueue>());
        Services->Add<IInvitePlayersService>(New<AnyoneWithChips>());
        Services->Add<IProfileService>(New<LastProfile>());
        Services->Add<IVedozoService>(
            New<VedozoService>(VedozoService::Collaborators{.UserModel = User, .TimerManager = New<TimerManager>()}));
        Common = New<CommonResponseFactory>(Services, Socket);
        if (atTable)
            Table = New<GameResponseFactory>(Services, Socket);
        else
            Menu = New<MenuResponseFactory>(Services, Socket);
        Socket->SetRemoteLayerListener(Layer);
        Layer->OnServiceConnected();
    }

    /// A table of four with the user in seat 0, at the start of a hand, as the table entry leaves it.
    void SitDown()
    {
        Game->Reset();
        std::vector<TablePlayerPtr> seats;
        for (int seat = 0; seat < ActiveGameModel::SeatCount; ++seat) {
            auto player = std::make_shared<TablePlayer>();
            player->UserId = seat == 0 ? 1001 : -seat;
            player->UserName = "Seat";
            player->Chips = 5'000;
            player->Position = seat;
            seats.push_back(player);
        }
        Game->CurrentTableId = 1;
        Game->MaxPlayerCount = ActiveGameModel::SeatCount;
        Game->GameCost = 100;
        Game->MyPosition = 0;
        Game->InitPlayers(seats);
        User->SetChips(UserChips);
    }

    static constexpr std::int64_t UserChips = 10'000;

    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> Dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> Transport =
        New<QuadrelTransportClient>(Dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
    std::shared_ptr<SocketService> Socket = New<SocketService>(Transport, nullptr);
    std::shared_ptr<RemoteLayer> Layer = New<RemoteLayer>(Socket, nullptr);
    std::shared_ptr<Master> MasterLocator = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> Services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    bool AtTable;
    std::shared_ptr<CommonResponseFactory> Common;
    std::shared_ptr<GameResponseFactory> Table;
    std::shared_ptr<MenuResponseFactory> Menu;
};

/// Whether one of the frames of these bytes is a JSON text at all.
bool AnyFrameReads(std::string_view bytes)
{
    RawParser frames(1);
    for (const std::string& frame : frames.ParseData(bytes)) {
        try {
            static_cast<void>(Platform::JsonValue::Parse(frame));
            return true;
        } catch (const Platform::JsonException&) {
        }
    }
    return false;
}

} // namespace
} // namespace Quadrel::Core

// Server text is outside input: whatever arrives, every frame is applied or logged and skipped, and nothing reads
// or writes outside the models' own memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* const loop = [] {
        Platform::Provide<Platform::Localization>(
            std::make_shared<Platform::Localization>(std::filesystem::temp_directory_path() / "no-texts"));
        return new Quadrel::MainLoop(std::make_shared<Quadrel::SteppedClock>());
    }();
    static auto* const atTable = new Quadrel::Core::Client(true);
    static auto* const inLobby = new Quadrel::Core::Client(false);
    // The first byte's lowest bit picks the context; the rest is what the server sent.
    if (size == 0)
        return 0;
    auto* const client = (data[0] & 1) != 0 ? inLobby : atTable;
    client->SitDown();
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    bytes.push_back('\0');
    client->Transport->ReceiveChunk(bytes);
    // What the handlers posted runs before the next input, as the next frame would run it.
    loop->RunFrame();
    // A text that is no JSON at all is logged and skipped: it must not have touched the balance.
    if (!Quadrel::Core::AnyFrameReads(bytes) && client->User->Chips() != Quadrel::Core::Client::UserChips) {
        std::fputs("A message that does not read changed the user's chips\n", stderr);
        std::abort();
    }
    return 0;
}
