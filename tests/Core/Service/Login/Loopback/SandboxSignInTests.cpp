/*
 * Runs the client's real sign-in code against game and web servers living in the same process,
 * which share one account state. The fixture wires sockets, models and services together;
 * MakeLogin then starts the web servers if needed and builds the login service on top, so a test
 * changes the server options before calling it. Nothing moves on its own: PumpUntil has to run the
 * Qt events, the game frames and the event executor until a condition holds. The tests cover
 * successful, refused, cut and banned sign-ins, and search the log and the data folder for
 * credentials afterwards.
 */
#include "Core/Remote/Game/Response/HandlerTest.h"
#include "Core/Remote/Web/Loopback/LoopbackHttpClient.h"
#include "Platform/Net/IHttpClient.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Model/Leaderboard/Top25Model.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Remote/Game/CommonResponseFactory.h"
#include "Core/Remote/Game/MenuResponseFactory.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Request/Ping.h"
#include "Core/Remote/RemoteLayer.h"
#include "Core/Remote/SocketService.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/LoginFlowFactory.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/Login/SecretPrefs.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Service/Request/GameServerRequestService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Settings.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Handle.h"
#include "Support/PlatformTest.h"
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/ServerControl.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/WebServers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <cctype>
#include <fstream>
#include <mutex>

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

// Gives the process the one QCoreApplication that timers and sockets need, created before the
// first test and destroyed after the last, while main is still running.
class QtEnvironment : public testing::Environment
{
    void SetUp() override { _application.emplace(_argumentCount, nullptr); }
    void TearDown() override { _application.reset(); }

    // QCoreApplication keeps a reference to the argument count, so the count is a member declared
    // ahead of the application and outlives it.
    int _argumentCount = 0;
    std::optional<QCoreApplication> _application;
};

// Registration happens during static initialisation, before the tests run; the variable exists
// only to make the call. GoogleTest takes ownership of the environment and deletes it.
const auto* const RegisteredEnvironment = testing::AddGlobalTestEnvironment(new QtEnvironment);

// The web server and the client's login flow both receive this salt; they have to agree on it for
// the login to be accepted.
constexpr const char* LoginSalt = "a1b2c3d4e5f6g7h";
constexpr const char* SocialKey = "social-test-key";

/// The stand-in of the social network, signing in so that the sandbox accepts its token.
std::shared_ptr<ScriptedSocialNetworkSdk> SandboxSocialNetwork()
{
    Platform::Settings settings;
    settings.Set(std::string(ScriptedSocialNetworkSdk::TokenKeySetting), std::string(SocialKey));
    auto sdk = ScriptedSocialNetworkSdk::ForSandbox(settings);
    const std::string uid(ScriptedSocialNetworkSdk::DefaultUserId);
    // The profile carries the same id as the scripted user, so that token and profile describe one
    // person. The keys are the full query strings, and a changed field list in the client needs
    // the same change here.
    sdk->Graph["/me?fields=id,name,first_name,last_name,email,payment_mobile_pricepoints"] = {
        .ResultDictionary = std::map<std::string, std::string, std::less<>>{{"id", uid}, {"name", "Ada Social"}}};
    // The friends query fails on purpose: the social sign-in is expected to succeed without a
    // friends list.
    sdk->Graph["me/friends?name&limit=5000&fields=id,name"] = {.Error = "no friends permission"};
    return sdk;
}

/// The client's sign-in, from the login service down to the sockets, against the sandbox's servers. The game's
/// clock stands still while the test waits for the network, so that no time-out fires on a slow machine.
class SandboxSignInTest : public PlatformTest
{
protected:
    using Master = Pellacor::ServiceLocating::DictionaryServiceLocator<ContextInitializerType>;

    // Sets up everything that does not depend on the single test. Logging comes first, so that
    // lines written during the rest of the setup are caught too.
    SandboxSignInTest()
    {
        Platform::Settings logSettings;
        // Key and vector are 16 characters each, handed over as 32 hexadecimal digits.
        logSettings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
        logSettings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
        Logger::Init(DataFolder(), logSettings);
        _logSubscription = Logger::Subscribe([this](auto, const std::string& line) {
            // Log lines may arrive from another thread than the one running the test, so each
            // access to `_lines` takes this lock.
            std::lock_guard lock(_linesMutex);
            _lines += line + "\n";
        });
        Platform::InstallDesktopNetwork();
        Platform::Provide<Platform::IHttpClient>(New<LoopbackHttpClient>());
        // The server is created with port 0, leaving the choice to the system. It must be running
        // before MakeLogin reads the real port.
        _game->Start();
        // These options take effect when MakeLogin creates the web servers, so a test body can
        // still change them.
        _options.Game.LoginHashSalt = LoginSalt;
        _options.Game.SocialTokenKey = SocialKey;

        _socket->SetRemoteLayerListener(_layer);
        _factory = New<CommonResponseFactory>(_services, _socket);
        // The lambdas run at once, inside the constructor, so capturing by reference is enough.
        for (const auto& add : std::initializer_list<std::function<void()>>{
                 [&] { _services->Add<UserModel>(_user); },
                 [&] { _services->Add<UserBannedData>(_ban); },
                 [&] { _services->Add<IRoomsService>(_rooms); },
                 [&] { _services->Add<IRequestService>(_requests); },
                 [&] { _services->Add<TosPpModel>(_tosPp); },
                 [&] { _services->Add<CurrentRoomModel>(_currentRoom); },
                 [&] { _services->Add<ActiveGameModel>(_activeGame); },
                 [&] { _services->Add<SettingsModel>(New<SettingsModel>(_prefs, "en")); },
                 [&] { _services->Add<ISessionService>(New<SessionService>(_prefs, _user)); },
                 [&] { _services->Add<IPrefs>(_prefs); },
                 [&] { _services->Add<IFacebookService>(_facebook); },
                 [&] { _services->Add<ILevelService>(New<RecordingLevelService>()); },
                 [&] { _services->Add<ITrackService>(New<RecordingTracking>()); },
                 [&] { _services->Add<IAudioController>(New<RecordingAudio>()); },
             })
            add();
        _deviceIds->FetchDeviceId();
    }

    ~SandboxSignInTest() override
    {
        // Takes things down from the consumer to the source: first what handles the responses,
        // then the client, then the dispatcher, then the server. The logger ends last, so that
        // lines written on the way down still find it.
        _factory->Dispose();
        _client->Dispose();
        // The condition never holds, so this pumps for the full 50 milliseconds and lets work
        // queued by the two disposals run before the dispatcher is gone.
        PumpUntil([] { return false; }, 50);
        _dispatcher->Dispose();
        _game->Stop();
        Logger::Terminate();
    }

    // Runs rounds of network events, one game frame and one executor pass until the condition
    // holds or the time is up. The condition is checked once more at the end, so a success in the
    // last round counts; it is evaluated many times and must not have side effects.
    bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 20'000)
    {
        QTimer wake;
        // WaitForMoreEvents blocks until something happens. The timer fires every 2 milliseconds,
        // so that on a silent network the loop still comes round to check the deadline and run a
        // frame.
        wake.start(2);
        for (const QDeadlineTimer deadline(milliseconds); !condition() && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            RunFrame({});
            _executor->Seed();
        }
        return condition();
    }

    /// Signs in and gives the states that the login screen heard, up to the final one.
    std::vector<std::string> SignIn(LoginType type)
    {
        std::vector<std::string> states;
        bool ended = false;
        _login->Login(type, [&](LoginState state, int) {
            // Progress reports are left out because their number depends on the steps of the
            // chain; the remaining states can be compared as an exact list.
            if (state != LoginState::LoginProgress)
                states.push_back(EnumName(state));
            ended = state == LoginState::LoginSuccess || state == LoginState::LoginFailed ||
                    state == LoginState::LoginCancelled;
        });
        EXPECT_TRUE(PumpUntil([&] { return ended; })) << "the sign-in hangs";
        return states;
    }

    template <class T> T Await(const Task<T>& task)
    {
        // The request is completed by work that runs inside the pump, so blocking on the task here
        // would wait forever.
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the request hangs";
        return task.Result();
    }

    // Gives 0 while no user id is set, so comparing with a real account's number fails instead of
    // throwing.
    std::int64_t SignedInUid() const { return std::stoll(_user->UserId.value_or("0")); }

    /// The credentials of the sign-in that just ran: the web token, the maker token, and the game-server secret and
    /// device token that the authentication carried.
    std::vector<std::string> SessionCredentials() const
    {
        std::vector<std::string> secrets{_webService->WebToken(), _corvane->VToken};
        // Goes through every Authenticate message the server reports, so after two sign-ins the
        // credentials of both can be in the list. A key the message lacks is passed over.
        for (const auto& received : _game->Control().ReceivedWith(MessageId::Authenticate)) {
            const auto authentication = Platform::JsonValue::Parse(received.Text);
            for (const char* key : {"secret", "deviceToken"})
                if (const auto* value = authentication.Find(key))
                    secrets.push_back(value->AsString());
        }
        return secrets;
    }

    /// The token and secret of every token set stored on this install, opened as the login service opens them.
    std::vector<std::string> StoredTokenSets() const
    {
        // Has to name the same key file as the store built in MakeLogin; with another key the
        // sealed text could not be opened.
        Platform::ProtectedStore store(DataFolder() / "install.key");
        const auto text = SecretPrefs(*_prefs, store).Read(Constants::PrefKeyFPT);
        std::vector<std::string> secrets;
        // Nothing stored gives an empty list. Callers assert that it is not empty, as otherwise
        // the later search would pass without looking for a single token.
        if (!text)
            return secrets;
        const auto map = Platform::JsonValue::Parse(*text);
        for (const auto& entry : map.AsObject())
            for (const char* key : {"Token", "Secret"})
                if (const auto* value = entry.Value.Find(key); value && value->IsString())
                    secrets.push_back(value->AsString());
        return secrets;
    }

    /// True when `needle` stands in `text` other than as a part of a longer run of letters and digits.
    static bool ContainsWhole(const std::string& text, const std::string& needle)
    {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // when binary file contents are searched.
        const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        // Looks at every occurrence, not just the first. With needle "abc123" in "xabc123 abc123",
        // the hit at 1 is rejected for the x before it; the search resumes at 2, and the hit at 8
        // follows a space and ends the text, so the result is true.
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            const bool before = at > 0 && isWord(text[at - 1]);
            const bool after = at + needle.size() < text.size() && isWord(text[at + needle.size()]);
            if (!before && !after)
                return true;
        }
        return false;
    }

    /// None of the credentials is in the decrypted log, in the lines the log heard, or in any file of the data folder.
    void ExpectNoCredentialAtRest(const std::vector<std::string>& secrets)
    {
        // Preferences still held in memory would escape the search, so they are written to disk
        // before the folder is read.
        _prefs->Save();
        const auto logs = Logger::ReadLogs();
        ASSERT_TRUE(logs);
        std::string files;
        // Walks the whole folder and joins the raw bytes of its files. Values are not decrypted
        // here: a credential is found only if it was stored readable.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                files += std::string(std::istreambuf_iterator<char>(file), {});
            }
        }
        std::lock_guard lock(_linesMutex);
        // Makes sure that the log did record traffic. With an empty log, finding no credential in
        // it would prove nothing.
        ASSERT_THAT(_lines, testing::HasSubstr("<<< "));
        for (const auto& secret : secrets) {
            // Very short strings turn up in binary data by chance, so a credential must have at
            // least six characters for a hit, or its absence, to mean something.
            ASSERT_GE(secret.size(), 6U) << "too short to search for";
            EXPECT_FALSE(ContainsWhole(*logs, secret)) << secret << " is in the log file";
            EXPECT_FALSE(ContainsWhole(_lines, secret)) << secret << " was logged";
            EXPECT_FALSE(ContainsWhole(files, secret)) << secret << " is in the data folder";
        }
    }

    // The game server and the web servers work on this one state, so an account created by the web
    // login is known to the game server. It is declared before both and so outlives them; the
    // fixed seed keeps runs repeatable.
    Sandbox::State _state{Sandbox::StateOptions{.Seed = 7}};
    // The server runs on the test's clock. An answer delayed by a test stays undelivered for as
    // long as that clock is not advanced.
    std::shared_ptr<Sandbox::GameServer> _game =
        New<Sandbox::GameServer>(Sandbox::GameServerOptions{.Port = 0, .Tls = false}, _state, *_clock);
    Sandbox::WebServerOptions _options;
    // Empty until MakeLogin is called; resetting it makes the next MakeLogin start new servers.
    std::unique_ptr<Sandbox::WebServers> _web;

    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<QuadrelTransportClient> _client =
        New<QuadrelTransportClient>(_dispatcher, QuadrelTransportClient::GameSettings(), Ping::PingRequest());
    std::shared_ptr<SocketService> _socket = New<SocketService>(_client, nullptr);
    std::shared_ptr<RemoteLayer> _layer = New<RemoteLayer>(_socket, New<TweenTimingManager>());
    std::shared_ptr<Master> _master = New<Master>();
    std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> _services =
        New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(_master));
    std::shared_ptr<CommonResponseFactory> _factory;

    std::mutex _linesMutex;
    std::string _lines;
    // Declared after the mutex and the text, so it is destroyed before them and no late log line
    // reaches a member that is already gone.
    Runtime::Subscription _logSubscription;

    // Stored in the data folder, the same one that the credential search reads.
    std::shared_ptr<BinaryPrefs> _prefs = New<BinaryPrefs>(DataFolder(), std::make_shared<EmptyFileSystemSyncer>());
    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<UserBannedData> _ban = New<UserBannedData>();
    std::shared_ptr<TosPpModel> _tosPp = New<TosPpModel>();
    std::shared_ptr<CurrentRoomModel> _currentRoom = New<CurrentRoomModel>();
    std::shared_ptr<ActiveGameModel> _activeGame = New<ActiveGameModel>();
    std::shared_ptr<GameServerRequestService> _requests = New<GameServerRequestService>(_layer);
    std::shared_ptr<RoomsService> _rooms = New<RoomsService>(_requests, _layer, New<TweenTimingManager>(), _user);
    std::shared_ptr<FacebookService> _facebook =
        New<FacebookService>(SandboxSocialNetwork(), _prefs, FacebookService::Options{});
    std::shared_ptr<AndroidDeviceIdService> _deviceIds =
        New<AndroidDeviceIdService>(_prefs, [] { return std::string(); });
    std::shared_ptr<Corvane::Core::NovumWebClient> _http = New<Corvane::Core::NovumWebClient>(
        Corvane::Core::NetSettings::Builder().Build(), New<Corvane::Core::NovumThreadDispatcher>());
    std::shared_ptr<EventExecutor> _executor = New<EventExecutor>();
    std::shared_ptr<WebService> _webService;
    std::shared_ptr<LoginService> _login;
    // Stays null except in the e-mail test, which sets it and then calls MakeLogin again to have
    // it passed on.
    std::shared_ptr<ILoginWithEmailService> _emailLogin;

    // Builds the web service, the flow factory and the login service anew on each call, while
    // models, preferences and connection carry over. A test can therefore call it again to go on
    // as a restarted login with the same stored data.
    void MakeLogin()
    {
        // Web servers that already exist are kept, together with the options they were created
        // with; changing `_options` after that has no effect until `_web` is reset.
        if (!_web) {
            _web = std::make_unique<Sandbox::WebServers>(_state, _options);
            // The web side has to know the game server's address before it starts serving logins.
            _web->Game().SetGameServers({{"127.0.0.1", _game->Port(), false}});
            _web->Start();
        }
        _webService = New<WebService>(_http, WebClientInfo{.BuildNumber = 120}, _web->GameBaseUrl());
        LoginFlowFactory::Dependencies flows{
            .Login = {.RemoteLayer = _layer,
                      .Requests = _requests,
                      .Web = _webService,
                      .Facebook = _facebook,
                      .DeviceIds = _deviceIds,
                      .Prefs = _prefs,
                      .User = _user,
                      .BannedData = _ban,
                      .Corvane = _corvane,
                      .LoginHashSalt = LoginSalt},
            .PostLogin = {.User = _user,
                          .Requests = _requests,
                          .RemoteLayer = _layer,
                          .Rooms = _rooms,
                          .CurrentRoom = _currentRoom,
                          .ActiveGame = _activeGame},
            .TosPp = _tosPp,
            .LoginWithEmail = _emailLogin,
        };
        const auto factory = New<LoginFlowFactory>(std::move(flows));
        _login = New<LoginService>(LoginService::Dependencies{
            .Facebook = _facebook,
            .EventExecutor = _executor,
            .Prefs = _prefs,
            .RemoteLayer = _layer,
            .User = _user,
            .AppleLogin = New<DummyAppleLoginService>(),
            .Flows = factory,
            .Store = std::make_shared<Platform::ProtectedStore>(DataFolder() / "install.key"),
        });
        // The service needs the factory and the factory needs the service, so one of the two links
        // can only be set once both exist.
        factory->SetLoginService(_login);
    }
};

TEST_F(SandboxSignInTest, AGuestSignsInAndTheLobbyHasItsRooms)
{
    MakeLogin();
    // The exact list also shows that each state is reported once and that nothing but progress
    // comes in between.
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
    EXPECT_GT(SignedInUid(), 1);
    EXPECT_FALSE(_rooms->GetRooms(MenuItemType::ClassicRooms).empty());
    EXPECT_TRUE(_rooms->GetRoomCards());
    EXPECT_EQ(_login->GetLoginType(), LoginType::Guest);
    ExpectNoCredentialAtRest(SessionCredentials());
}

TEST_F(SandboxSignInTest, TheLobbysRankingsAndTheTournamentRaceArriveFromTheSandboxInTheirModels)
{
    MakeLogin();
    ASSERT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
    const auto categories = New<LeaderboardCategories>();
    const auto thisWeek = New<Top25Model>();
    const auto race = New<VedozoService>(VedozoService::Collaborators{
        .RequestService = _requests, .UserModel = _user, .TimerManager = New<TimerManager>()});
    // The models are registered and the menu responses set up before the requests go out, so that
    // the answers find a place to land.
    _services->Add<LeaderboardCategories>(categories);
    _services->Add<Top25Model>(thisWeek);
    _services->Add<IVedozoService>(race);
    const auto menu = New<MenuResponseFactory>(_services, _socket);
    _requests->SendLeaderboard();
    _requests->SendWeeklyLeaderboard({"ARN", "CHIP", "SAFE"});
    _requests->SendVedozoEnter();
    // The three answers are independent, so the wait covers all of them: a changed update time, a
    // chip value and an active lobby.
    EXPECT_TRUE(PumpUntil([&] {
        return categories->GetCategory(LeaderboardType::Top25)->LastUpdatedTime() != DateTime::MinValue() &&
               thisWeek->Chip() && race->IsVedozoLobbyActive();
    }));
    EXPECT_FALSE(categories->GetCategory(LeaderboardType::Top25)->Players().empty());
    EXPECT_FALSE(thisWeek->IsUpdateRequired());
    EXPECT_EQ(race->GetVedozoData()->Step, 5);

    _requests->SendVedozoStart("C");
    EXPECT_TRUE(PumpUntil([&] { return race->VedozoUserStatus() == UserStatus::InProgress; }));
    EXPECT_EQ(race->GetVedozoUserData()->Life, 3);
    // This factory belongs to the test alone and the fixture's destructor does not know it, so it
    // is disposed here while the socket still exists.
    menu->Dispose();
}

TEST_F(SandboxSignInTest, ABannedPlayerIsToldSo)
{
    MakeLogin();
    ASSERT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
    const auto uid = SignedInUid();
    // The ban is set on the account that the first sign-in produced. The second sign-in comes from
    // the same install and so meets the same account, and the status 85 must arrive in the ban
    // model.
    _state.Update(uid, [](Sandbox::Account& account) { account.Status = 85; });
    _layer->Disconnect(true);
    // Waits up to two seconds for the connection to be gone, so the next sign-in does not begin on
    // the old one.
    PumpUntil([this] { return !_layer->IsConnected(); }, 2000);
    MakeLogin();
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginFailed"));
    EXPECT_EQ(_ban->BanStatus(), 85);
}

TEST_F(SandboxSignInTest, ANewerBuildThatMustBeInstalledIsAnnouncedBeforeSigningIn)
{
    // Both options must be set before MakeLogin creates the servers. The client reports build 120,
    // so 900 is newer, and with ForcedUpdate it must show up as forced and not also as optional.
    _options.Game.AnnouncedBuild = 900;
    _options.Game.ForcedUpdate = true;
    MakeLogin();
    const Task<PreLoginResult> check = _login->RequestPreLogin(true);
    ASSERT_TRUE(PumpUntil([&] { return check.IsCompleted(); }));
    EXPECT_FALSE(check.Result().Error);
    EXPECT_TRUE(check.Result().HasForcedUpdate);
    EXPECT_FALSE(check.Result().HasOptionalUpdate);
    EXPECT_EQ(check.Result().Version, 900);
}

TEST_F(SandboxSignInTest, ARefusedAuthenticationEndsTheSignInAndTheNextAttemptSucceeds)
{
    MakeLogin();
    // Nothing lifts the refusal later, yet the second sign-in succeeds: it is used up by the first
    // attempt.
    _game->Control().Refuse(MessageId::Authenticate, 5);
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginFailed"));
    PumpUntil([this] { return !_layer->IsConnected(); }, 2000);
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
}

TEST_F(SandboxSignInTest, AConnectionCutWhileTheAuthenticationIsAnsweredEndsTheSignInSoThatItCanBeRetried)
{
    MakeLogin();
    // The answer stays on the server, whose clock stands still.
    _game->Control().Delay(MessageId::Authenticate, TimeSpan::FromHours(1));
    std::vector<std::string> states;
    // Calls Login directly because SignIn would wait for the end, and this test has to act in the
    // middle.
    _login->Login(LoginType::Guest, [&](LoginState state, int) { states.push_back(EnumName(state)); });
    ASSERT_TRUE(PumpUntil([&] { return !_game->Control().ReceivedWith(MessageId::Authenticate).empty(); }));
    // The user id comes from the web login, which is finished before Authenticate is sent, so the
    // server can be told here whose connection to cut.
    _game->Control().Cut(SignedInUid());
    ASSERT_TRUE(PumpUntil([&] { return states.back() == "LoginFailed"; })) << "the sign-in hangs";

    // Without this the retry would hang as well, since its answer would be held back on the same
    // unmoving clock.
    _game->Control().ClearDelay(MessageId::Authenticate);
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
}

TEST_F(SandboxSignInTest, AWebApiThatIsDownEndsTheSignInSoThatItCanBeRetried)
{
    MakeLogin();
    _web->Stop();
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginFailed"));

    // MakeLogin keeps web servers that exist, even stopped ones. Resetting the pointer forces new
    // ones, and the new web service then picks up their address.
    _web.reset();
    MakeLogin();
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginSuccess"));
}

TEST_F(SandboxSignInTest, AGameServerThatIsDownEndsTheSignInAfterTheWebLogin)
{
    MakeLogin();
    // Stopped only after MakeLogin, which has read its port. The destructor stops it again, so
    // Stop has to accept a second call.
    _game->Stop();
    EXPECT_THAT(SignIn(LoginType::Guest), ElementsAre("LoginStarted", "LoginFailed"));
    EXPECT_TRUE(_user->UserId) << "the web login before the connection did not run";
}

TEST_F(SandboxSignInTest, ASocialNetworkPlayerSignsInThroughItsTokenSetAndAgainAsTheSamePlayer)
{
    MakeLogin();
    // The pre-login is run ahead to establish that the social network is reachable; otherwise the
    // sign-in would run as FacebookDown and never use the token set.
    const Task<PreLoginResult> check = _login->RequestPreLogin(true);
    ASSERT_TRUE(PumpUntil([&] { return check.IsCompleted(); }));
    ASSERT_TRUE(_facebook->IsFacebookReachable());
    EXPECT_THAT(SignIn(LoginType::Facebook), ElementsAre("LoginStarted", "LoginSuccess"));
    const auto uid = _user->UserId;
    EXPECT_EQ(_prefs->GetString(Constants::PrefKeyLastSuccessFbUserId, std::nullopt), uid);
    EXPECT_EQ(_login->GetLoginType(), LoginType::Facebook);

    _layer->Disconnect(true);
    PumpUntil([this] { return !_layer->IsConnected(); }, 2000);
    EXPECT_THAT(SignIn(LoginType::Facebook), ElementsAre("LoginStarted", "LoginSuccess"));
    // The same id after reconnecting shows that the second sign-in found the first account and did
    // not create another.
    EXPECT_EQ(_user->UserId, uid);
    EXPECT_FALSE(_game->Control().ReceivedWith(MessageId::Authenticate).empty());

    auto secrets = SessionCredentials();
    // The access token comes from the Facebook service and is in neither of the two lists, so it
    // is added by hand.
    secrets.push_back(_facebook->GetAccessToken().value_or(""));
    const auto tokenSets = StoredTokenSets();
    ASSERT_FALSE(tokenSets.empty());
    secrets.insert(secrets.end(), tokenSets.begin(), tokenSets.end());
    ExpectNoCredentialAtRest(secrets);
}

TEST_F(SandboxSignInTest, APlayerSignsInWithACodeSentByEmailAndAgainToTheSameAccount)
{
    // The e-mail sign-in is offered while the social network is reported down.
    const std::string email = "ada@example.test";
    // Set before the first MakeLogin, since the servers it starts are kept by the second.
    _options.Game.SocialNetworkReachable = false;
    // The first call is needed for the running servers and the web service that the e-mail objects
    // are built from. The second passes the finished e-mail service to a new flow factory; the
    // e-mail service itself goes on using the earlier web service.
    MakeLogin();
    const auto maker = New<MellicService>(_http, New<CorvaneModel>(),
                                          MellicService::Options{.BaseUrl = _web->MakerBaseUrl(),
                                                                 .LoginAppId = [] { return std::string("1"); },
                                                                 .Locale = [] { return std::string("en"); }});
    const auto emailLogin = New<LoginWithEmailService>(_webService, maker, nullptr, _user);
    _emailLogin = emailLogin;
    MakeLogin();

    ASSERT_EQ(Await(emailLogin->RequestCodeToEmail(email)), std::pair(true, MellicService::SuccessCode));
    // The code is taken straight from the sandbox's maker server, which stands in for reading the
    // mailbox.
    const auto code = _web->Maker().LastEmailCode(email);
    ASSERT_TRUE(code);
    ASSERT_EQ(Await(emailLogin->ValidateEmailCode(*code, email)), std::pair(true, MellicService::SuccessCode));
    // An unforced request is enough, because the login service was just rebuilt and has no earlier
    // answer to reuse.
    const Task<PreLoginResult> check = _login->RequestPreLogin(false);
    ASSERT_TRUE(PumpUntil([&] { return check.IsCompleted(); }));
    // Checked separately from reachability, so that a status nobody has fetched yet is not taken
    // for a network known to be down.
    ASSERT_TRUE(_facebook->IsFacebookStatusRetrieved());
    ASSERT_FALSE(_facebook->IsFacebookReachable());

    EXPECT_THAT(SignIn(LoginType::FacebookDown), ElementsAre("LoginStarted", "LoginSuccess"));
    // Asks the server state for the account of this address. That it is not new shows the client's
    // sign-in had already created it, and its number must be the one the client holds.
    const auto account = _state.SignIn(Sandbox::AccountKind::Email, email);
    EXPECT_FALSE(account.IsNew);
    EXPECT_EQ(SignedInUid(), account.Account.Uid);

    _layer->Disconnect(true);
    PumpUntil([this] { return !_layer->IsConnected(); }, 2000);
    EXPECT_THAT(SignIn(LoginType::FacebookDown), ElementsAre("LoginStarted", "LoginSuccess"));
    EXPECT_EQ(SignedInUid(), account.Account.Uid);

    auto secrets = SessionCredentials();
    // The e-mailed code and the maker's access token count as credentials too and must not be left
    // in the log or on disk.
    secrets.push_back(*code);
    secrets.push_back(emailLogin->MellicAccessToken().value_or(""));
    const auto tokenSets = StoredTokenSets();
    ASSERT_FALSE(tokenSets.empty());
    secrets.insert(secrets.end(), tokenSets.begin(), tokenSets.end());
    ExpectNoCredentialAtRest(secrets);
}

} // namespace
