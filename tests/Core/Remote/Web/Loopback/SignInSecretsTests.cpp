/*
 * Runs complete sign-ins (guest, social, email) against the sandbox servers over loopback HTTP and
 * then searches for the credentials they used. The helpers of the fixture register each token,
 * secret or code with Remember as it appears. ExpectNoSecretAtRest, called last, looks for them in
 * the log lines as written, in the decrypted log and in the raw bytes of the data folder. A
 * credential that is not remembered is not searched for, so a new sign-in step must register what
 * it sends or receives.
 */
#include "LoopbackHttpClient.h"
#include "Platform/Net/IHttpClient.h"

#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/BinaryPrefs.h"
#include "Core/Preferences/EmptyFileSystemSyncer.h"
#include "Core/Remote/Web/Login/FPTRefreshRequest.h"
#include "Core/Remote/Web/Login/FPTRequest.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Remote/Web/Login/PreLoginRequest.h"
#include "Core/Remote/Web/Login/WebLoginRequest.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/DeviceId/AndroidDeviceIdService.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/WebServers.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using namespace Quadrel::Core;
using Quadrel::Core::Testing::FakeRemoteLayer;

namespace {

// The sandbox and WebLogin must use the same value, because the server checks the login hash with
// it.
constexpr const char* LoginSalt = "a1b2c3d4e5f6g7h";
// Shared by the sandbox, which verifies social tokens, and the scripted SDK, which makes them.
constexpr const char* SocialKey = "social-test-key";

/// Every sign-in of the client against the sandbox over loopback HTTP, with the encrypted log and the preferences in
/// one data folder, so that a test can look for each credential in both.
class SignInSecretsTest : public LoopTest
{
protected:
    // The order matters: the HTTP client and the log are in place before the first request, so no
    // line is missed, and the servers are started before their address is read for the WebService.
    SignInSecretsTest()
    {
        Platform::Provide<Platform::IHttpClient>(New<LoopbackHttpClient>());
        Platform::Settings logSettings;
        logSettings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
        logSettings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
        Logger::Init(_data.Path(), logSettings);
        // Keeps the lines as plain text, apart from the encrypted copy on disk. The lock is the
        // one ExpectNoSecretAtRest takes when it reads them.
        _subscription = Logger::Subscribe([this](auto, const std::string& line) {
            std::lock_guard lock(_linesMutex);
            _lines += line + "\n";
        });

        Sandbox::WebServerOptions options;
        options.Game.LoginHashSalt = LoginSalt;
        options.Game.SocialTokenKey = SocialKey;
        _servers = std::make_unique<Sandbox::WebServers>(_state, options);
        _servers->Game().SetGameServers({{"127.0.0.1", 7000, false}});
        _servers->Start();
        _web = New<WebService>(_client, WebClientInfo{.BuildNumber = 120}, _servers->GameBaseUrl());
    }

    // Runs before the members are destroyed, so the log is closed while its folder and the
    // subscription still exist.
    ~SignInSecretsTest() override { Logger::Terminate(); }

    // Turns the callback interface into a plain call: it runs the main loop until either callback
    // has stored its result, then returns the record or throws with the error text. Blocking
    // without running the loop would wait forever, since LoopbackHttpClient completes its
    // transfers there.
    template <class T> T Send(std::shared_ptr<WebRequest> request)
    {
        std::optional<T> reply;
        std::optional<WebError> error;
        _web->SendRequest<T>(
            std::move(request), [&](T record) { reply = std::move(record); },
            [&](WebError failure) { error = std::move(failure); });
        // The callbacks write to locals by reference, so the function must not return normally
        // before one of them has run.
        RunUntil([&] { return reply || error; });
        if (!reply)
            throw std::runtime_error(error ? error->ToString() : "no answer");
        return std::move(*reply);
    }

    template <class T> T Await(const Task<T>& task)
    {
        // The loop has to turn for the task to finish, so Result() is read only after completion.
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // Last step shared by all three sign-ins. It fills the login form, checks the reply, remembers
    // its credentials and then makes one more call with the web token set.
    WebLoginResponse WebLogin(LoginType type, const std::string& uid, const std::string& accessToken,
                              const std::optional<UserFPT>& fpt)
    {
        // Must come first: the id is dereferenced on the next line without a check.
        _deviceIds->FetchDeviceId();
        std::string deviceId = *_deviceIds->DeviceId();
        // The form and the hash must use the same spelling of the id. With the dashes removed,
        // "ab-12" becomes "ab12" in both; hashing the original would not match the id the server
        // receives.
        std::erase(deviceId, '-');
        const auto request = New<WebLoginRequest>();
        request->SetDeviceType("android");
        request->SetDeviceId(deviceId);
        request->SetDeviceToken("");
        request->SetVersion("120");
        request->SetUid(uid);
        request->SetHash(WebLoginRequest::HashOf(deviceId, LoginSalt));
        request->SetOneSignalPlayerId("");
        request->SetLoginType(std::string(LoginTypeExtensions::Value(type)));
        // Optional credentials are left out entirely when absent, and not sent as empty fields.
        if (!accessToken.empty())
            request->SetAccessToken(accessToken);
        if (fpt && fpt->Token)
            request->SetFpt(*fpt->Token);
        auto reply = Send<WebLoginResponse>(request);
        EXPECT_TRUE(reply.Success()) << reply.Error << reply.Message;
        // Registered before the token is used, so the request that follows is covered by the
        // search too.
        Remember({reply.WebToken, reply.Hash, reply.Corvane.VToken});
        _web->SetWebToken(reply.WebToken);
        // A call after the sign-in carries the web token in its header.
        Send<Platform::JsonValue>(New<PreLoginRequest>("120", "android"));
        return reply;
    }

    // Returns void because the ASSERT macros leave the function with a plain return. A failure
    // here ends only this helper, and the calling test goes on.
    void StoreTokenSet(const FPTResponse& reply)
    {
        ASSERT_TRUE(reply.Success()) << reply.ErrorMessage().value_or("");
        Remember({reply.Token, reply.Secret});
        // Stored under the uid of the reply, which is the key that GetFPT is asked for later.
        _login->SaveFPT({.Uid = std::to_string(reply.Uid), .Token = reply.Token, .Secret = reply.Secret});
    }

    // Very short values are rejected because they could turn up by chance in the log or in binary
    // files and fail the test for no reason.
    void Remember(std::vector<std::string> secrets)
    {
        for (auto& secret : secrets) {
            ASSERT_GE(secret.size(), 6U) << "too short to search for";
            _secrets.push_back(std::move(secret));
        }
    }

    /// Every credential that went over the wire, looked for in the decrypted log and in every file of the data folder.
    void ExpectNoSecretAtRest()
    {
        // Writes pending preferences to disk first; otherwise the search of the folder could miss
        // values that are still in memory.
        _prefs->Save();
        const auto logs = Logger::ReadLogs();
        ASSERT_TRUE(logs);
        // The files are joined as raw bytes, whatever their format, so the key file, the
        // preferences and the encrypted log are all included.
        std::string files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Path())) {
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                files += std::string(std::istreambuf_iterator<char>(file), {});
            }
        }
        // Taken only after the log has been read. The subscriber takes the same mutex for each
        // line, so nothing that logs may run on this thread while it is held.
        std::lock_guard lock(_linesMutex);
        // Proves that requests were logged at all. With an empty log the checks below would pass
        // without having tested anything.
        ASSERT_THAT(_lines, testing::HasSubstr(">>> HTTP[Get]"));
        for (const auto& secret : _secrets) {
            EXPECT_THAT(*logs, testing::Not(testing::HasSubstr(secret)));
            EXPECT_THAT(_lines, testing::Not(testing::HasSubstr(secret)));
            EXPECT_THAT(files, testing::Not(testing::HasSubstr(secret)));
        }
    }

    // Declared first because later members build their paths from it; members are destroyed in
    // reverse order, so the folder also outlives them.
    TemporaryFolder _data;
    std::mutex _linesMutex;
    std::string _lines;
    Runtime::Subscription _subscription;
    std::vector<std::string> _secrets;

    // Declared before the servers, which are built on it and are therefore destroyed first. The
    // fixed seed keeps runs repeatable.
    Sandbox::State _state{Sandbox::StateOptions{.Seed = 7}};
    std::unique_ptr<Sandbox::WebServers> _servers;
    std::shared_ptr<Corvane::Core::NovumWebClient> _client = New<Corvane::Core::NovumWebClient>(
        Corvane::Core::NetSettings::Builder().Build(), New<Corvane::Core::NovumThreadDispatcher>());
    std::shared_ptr<WebService> _web;

    // The services below receive this object in their initializers, so it has to stay declared
    // above them.
    std::shared_ptr<BinaryPrefs> _prefs = New<BinaryPrefs>(_data.Path(), std::make_shared<EmptyFileSystemSyncer>());
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<AndroidDeviceIdService> _deviceIds =
        New<AndroidDeviceIdService>(_prefs, [] { return std::string(); });
    std::shared_ptr<LoginService> _login = New<LoginService>(LoginService::Dependencies{
        .Facebook = _facebook,
        .EventExecutor = New<EventExecutor>(),
        .Prefs = _prefs,
        .RemoteLayer = New<FakeRemoteLayer>(),
        .User = _user,
        .AppleLogin = New<DummyAppleLoginService>(),
        .Store = std::make_shared<Platform::ProtectedStore>(_data.Path() / "install.key"),
    });
};

// The simplest path: no uid, access token or stored token set goes in, and the server assigns the
// user id.
TEST_F(SignInSecretsTest, AGuestSignInLeavesNoCredentialInTheLogOrTheDataFolder)
{
    const auto reply = WebLogin(LoginType::Guest, "", "", std::nullopt);
    EXPECT_GT(reply.User.Uid, 0);
    ExpectNoSecretAtRest();
}

TEST_F(SignInSecretsTest, ASocialSignInLeavesNoCredentialInTheLogOrTheDataFolder)
{
    // The stand-in of the social network signs in so that the sandbox accepts its token.
    Platform::Settings settings;
    settings.Set(std::string(ScriptedSocialNetworkSdk::TokenKeySetting), std::string(SocialKey));
    // Replaces the default SDK of the fixture, so the service has to be rebuilt on top of it.
    // _login was built earlier with the first service, but in this test it only saves and loads
    // token sets.
    _sdk = ScriptedSocialNetworkSdk::ForSandbox(settings);
    _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    const std::string socialUid(ScriptedSocialNetworkSdk::DefaultUserId);
    // Checks that both sides derive the same token from the key and the user. A mismatch shows up
    // here and not later as an unexplained refusal.
    ASSERT_EQ(_sdk->TokenOnLogin.TokenString, Sandbox::SocialAccessToken(SocialKey, socialUid));
    _facebook->Init({});
    bool signedIn = false;
    _facebook->Login([&] { signedIn = true; }, {});
    RunUntil([&] { return signedIn; });
    const std::string accessToken = *_facebook->GetAccessToken();
    Remember({accessToken});

    _deviceIds->FetchDeviceId();
    // First exchange: the social access token is traded for a token set, which StoreTokenSet
    // remembers and saves.
    const auto fptRequest = New<FPTRequest>();
    fptRequest->SetUid(socialUid);
    fptRequest->SetDeviceId(*_deviceIds->DeviceId());
    fptRequest->SetDeviceType("android");
    fptRequest->SetAccessToken(accessToken);
    StoreTokenSet(Send<FPTResponse>(fptRequest));
    // Reads the set back from storage instead of reusing the reply, so the renewal below also
    // proves that saving and loading work.
    const auto stored = _login->GetFPT(socialUid);
    ASSERT_TRUE(stored);

    // The next sign-in renews the stored set first.
    const auto refresh = New<FPTRefreshRequest>();
    refresh->SetUid(socialUid);
    refresh->SetSecret(*stored->Secret);
    refresh->SetToken(*stored->Token);
    refresh->SetDeviceType("android");
    refresh->SetDeviceId(*_deviceIds->DeviceId());
    // The renewed set is remembered in addition to the first one, so the search covers both
    // generations.
    StoreTokenSet(Send<FPTResponse>(refresh));

    // GetFPT is called again here because the set in "stored" is the one from before the renewal.
    WebLogin(LoginType::Facebook, socialUid, accessToken, _login->GetFPT(socialUid));
    ExpectNoSecretAtRest();
}

// Goes through two servers: the code and the email token come from the maker server, the token set
// and the login from the game server.
TEST_F(SignInSecretsTest, AnEmailSignInLeavesNoCodeOrTokenInTheLogOrTheDataFolder)
{
    const std::string email = "ada@example.test";
    const auto corvane = New<CorvaneModel>();
    const auto mellic = New<MellicService>(_client, corvane,
                                           MellicService::Options{.BaseUrl = _servers->MakerBaseUrl(),
                                                                  .LoginAppId = [] { return std::string("1"); },
                                                                  .Locale = [] { return std::string("en"); }});
    const auto emailLogin = New<LoginWithEmailService>(_web, mellic, nullptr, _user);

    EXPECT_EQ(Await(emailLogin->RequestCodeToEmail(email)), std::pair(true, MellicService::SuccessCode));
    // Takes the place of opening the mailbox: the sandbox keeps the last code per address, so it
    // can be read only after the request above has finished.
    const auto code = _servers->Maker().LastEmailCode(email);
    ASSERT_TRUE(code);
    Remember({*code + " "});
    EXPECT_EQ(Await(emailLogin->ValidateEmailCode(*code, email)), std::pair(true, MellicService::SuccessCode));
    // The token is read after the code was accepted, and is dereferenced without a check.
    const std::string emailToken = *emailLogin->MellicAccessToken();
    Remember({emailToken});

    _deviceIds->FetchDeviceId();
    const auto fptRequest = New<FPTRequest>();
    // The user id is not known yet at this point; the one in the reply is used from here on.
    fptRequest->SetUid("0");
    fptRequest->SetDeviceId(*_deviceIds->DeviceId());
    fptRequest->SetDeviceType("android");
    fptRequest->SetEmail(email);
    fptRequest->SetEmailToken(emailToken);
    // Kept in a variable because its uid is needed again for the login below.
    const auto tokenSet = Send<FPTResponse>(fptRequest);
    StoreTokenSet(tokenSet);

    // No access token is passed, so the stored token set is what identifies the user in this
    // login.
    WebLogin(LoginType::FacebookDown, std::to_string(tokenSet.Uid), "", _login->GetFPT(std::to_string(tokenSet.Uid)));
    ExpectNoSecretAtRest();
}

} // namespace
