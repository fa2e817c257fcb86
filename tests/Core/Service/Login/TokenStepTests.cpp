/*
 * Runs the real token step, FPTEvent, against a scripted web service and checks which endpoint it
 * picks, what it sends, stores and logs, and how it fails. The step, the login service and the
 * Facebook service share one set of preferences, and the first two share the user model, so a
 * token set saved by one run is found by the next. A test changes the fixture's members first,
 * then calls Run, then answers or fails the recorded web call.
 */
#include "Core/Service/Login/SignInFakes.h"

#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/CrashReport/SdkCrashReportService.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/FPTEvent.h"
#include "Core/Service/Login/LoginService.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Support/PlatformTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// An e-mail code sign-in that has already proved its address.
class ProvedEmail final : public ILoginWithEmailService
{
public:
    bool IsDisabled() const override { return false; }
    // The address is set from construction and nothing here changes it, so there is always a value
    // to dereference.
    const std::string& GetEnteredEmail() const override { return *_email; }
    Task<bool> IsEmailValid(std::string) override { return Task<bool>::FromResult(true); }
    Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string, std::string) override { return Done(); }
    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string) override { return Done(); }
    void CancelLoginWithEmailProcess() override {}
    const std::optional<std::string>& MellicAccessToken() const override { return _token; }
    const std::optional<std::string>& EmailAddress() const override { return _email; }
    std::int32_t ConnectedMailCountToDevice() const override { return 1; }
    void SetConnectedMailCountToDevice(std::int32_t) override {}

private:
    static Task<std::pair<bool, std::int32_t>> Done()
    {
        return Task<std::pair<bool, std::int32_t>>::FromResult({true, 0});
    }
    std::optional<std::string> _token = "email-token";
    std::optional<std::string> _email = "ada@example.test";
};

/// A device whose id cannot be read, as when the platform's store throws.
class BrokenDeviceIds final : public IDeviceIdProviderService
{
public:
    // Throws on reading DeviceId alone; the other two ids are merely absent. This breaks the step
    // while it is still gathering what it would send.
    const std::optional<std::string>& DeviceId() const override { throw std::runtime_error("no device store"); }
    const std::optional<std::string>& UniqueDeviceId() const override { return _none; }
    const std::optional<std::string>& CrossDeviceId() const override { return _none; }

private:
    std::optional<std::string> _none;
};

class TokenStepTest : public PlatformTest
{
protected:
    // The body runs before any member is destroyed, so whatever the recorded calls still hold is
    // released while the services around them exist.
    ~TokenStepTest() override { _web->Calls.clear(); }

    // The dependencies are copied from the members at this moment, so a test that replaces _email,
    // _deviceIds or _crashReports must do so before the call. A later change does not reach an
    // event already made.
    std::shared_ptr<FPTEvent> Run(LoginType type)
    {
        auto event = New<FPTEvent>(type, FPTEvent::Dependencies{.Web = _web,
                                                                .Login = _login,
                                                                .Facebook = _facebook,
                                                                .DeviceIds = _deviceIds,
                                                                .LoginWithEmail = _email,
                                                                .User = _user,
                                                                .Prefs = _prefs,
                                                                .RemoteLogger = _remoteLog,
                                                                .CrashReports = _crashReports});
        // Attached before Execute because the step can end inside it, as it does when no token is
        // found.
        event->OnSucceeded.AddForEventLifetime([this] { _outcome = "succeeded"; });
        event->OnFailed.AddForEventLifetime([this](const ErrorPtr& error) {
            _outcome = EnumName(error->Type());
            // Kept from the last failure; a later success does not clear it.
            _message = error->ErrorMessage();
        });
        event->Execute();
        return event;
    }

    // Leaves the Facebook service holding the token "social-access" for user 10001. The token has
    // to be scripted before Login, which is when the SDK hands it out.
    void SignedInToTheSocialNetwork()
    {
        _sdk->TokenOnLogin = {.TokenString = "social-access", .UserId = "10001"};
        _facebook->Init({});
        _facebook->Login([] {}, {});
        Step();
    }

    // Declared first and so destroyed last: the store inside _login keeps its key file in this
    // folder.
    TemporaryFolder _folder;
    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> _facebook = New<FacebookService>(_sdk, _prefs, FacebookService::Options{});
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<LoginService> _login = New<LoginService>(LoginService::Dependencies{
        .Facebook = _facebook,
        .EventExecutor = New<EventExecutor>(),
        .Prefs = _prefs,
        .RemoteLayer = New<FakeRemoteLayer>(),
        .User = _user,
        .AppleLogin = New<DummyAppleLoginService>(),
        .Store = std::make_shared<Platform::ProtectedStore>(_folder.Path() / "install.key"),
    });
    // Null unless a test sets it, as is _crashReports below; the step has to cope without either.
    std::shared_ptr<ILoginWithEmailService> _email;
    std::shared_ptr<RecordingRemoteLog> _remoteLog = New<RecordingRemoteLog>();
    std::shared_ptr<IDeviceIdProviderService> _deviceIds = New<FixedDeviceIds>("device-1");
    std::shared_ptr<ICrashReportService> _crashReports;
    std::string _outcome = "running";
    std::string _message;
};

// The first run finds no stored set and asks for one with the social token. Its reply is saved, so
// the second run goes to fpt/refresh with the saved token and secret.
TEST_F(TokenStepTest, AStoredTokenSetIsRenewedAndAnyOtherAsksForANewOne)
{
    SignedInToTheSocialNetwork();
    // The user id has to match the uid of the reply, under which the set is saved and looked up
    // again.
    _user->UserId = "10001";
    Run(LoginType::Facebook);
    EXPECT_EQ(_web->Calls.at(0).Sent->EndPoint(), "fpt/token/facebook");
    EXPECT_EQ(_web->Parameter(0, "access_token"), "social-access");
    EXPECT_EQ(_web->Parameter(0, "uid"), "10001");

    // The uid arrives as a number and is stored as the text "10001".
    _web->Answer(R"({"uid":10001,"token":"fpt-token","secret":"fpt-secret"})");
    EXPECT_EQ(_outcome, "succeeded");
    EXPECT_EQ(_prefs->GetString(Constants::PrefKeyFbUserId, std::nullopt), "10001");
    EXPECT_THAT(_remoteLog->Records,
                testing::ElementsAre("Info FPT Success {loginType=FACEBOOK,endpoint=fpt/token/facebook,}"));

    Run(LoginType::Facebook);
    EXPECT_EQ(_web->Calls.at(1).Sent->EndPoint(), "fpt/refresh");
    EXPECT_EQ(_web->Parameter(1, "token"), "fpt-token");
    EXPECT_EQ(_web->Parameter(1, "secret"), "fpt-secret");
}

// Neither a social token nor an e-mail sign-in is there, so the step fails within Execute, before
// any web call. The reason goes to the remote log, not just to the caller.
TEST_F(TokenStepTest, WithoutAnyTokenTheStepFailsAndSendsNothing)
{
    _outcome = "running";
    Run(LoginType::FacebookDown);
    EXPECT_EQ(_outcome, "LoginFailed");
    EXPECT_TRUE(_web->Calls.empty());
    EXPECT_THAT(_remoteLog->Records, testing::ElementsAre("Error FPT Error {loginType=FACEBOOKDOWN,endpoint=fpt/token/"
                                                          "facebook,errorMessage=Access token is null and couldn't "
                                                          "fetch,}"));
    // Other kinds need no token.
    Run(LoginType::Guest);
    // Success without any scripted answer: a guest's step does not wait for the server.
    EXPECT_EQ(_outcome, "succeeded");
}

TEST_F(TokenStepTest, AnEmailSignInWhileTheSocialNetworkIsDownAsksForASetWithTheEmailToken)
{
    _email = New<ProvedEmail>();
    _facebook->SetFacebookReachable(false);
    // The uid sent below comes from this preference, since the test signs nobody in and leaves the
    // user model's id unset. The proved address and its token complete the request.
    _prefs->SetString(Constants::PrefKeyFbUserId, "10001");
    Run(LoginType::FacebookDown);
    EXPECT_EQ(_web->Calls.at(0).Sent->EndPoint(), "fpt/token/email");
    EXPECT_EQ(_web->Parameter(0, "uid"), "10001");
    EXPECT_EQ(_web->Parameter(0, "email"), "ada@example.test");
    EXPECT_EQ(_web->Parameter(0, "email_token"), "email-token");
}

// All refusals end in LoginFailed, but they differ in what remains: codes 5 and 3 remove the
// stored set, code 7 keeps it for a later try.
TEST_F(TokenStepTest, ARefusedTokenForgetsTheStoredSetOnlyWhenTheSetIsBad)
{
    SignedInToTheSocialNetwork();
    _user->UserId = "10001";
    for (const auto& [code, kept] : std::vector<std::pair<int, bool>>{{5, false}, {7, true}, {3, false}}) {
        // Saved on every turn because the turn before may have removed it. Without a stored set
        // the step would ask for a new one, and the endpoint in the record would not be
        // fpt/refresh.
        _login->SaveFPT({.Uid = "10001", .Token = "old-token", .Secret = "old-secret"});
        _outcome = "running";
        Run(LoginType::Facebook);
        // For code 5 the pieces join to {"error":{"error_code":5,"message":"refused"}}.
        _web->Answer(R"({"error":{"error_code":)" + std::to_string(code) + R"(,"message":"refused"}})");
        EXPECT_EQ(_outcome, "LoginFailed") << code;
        EXPECT_EQ(_login->GetFPT("10001").has_value(), kept) << code;
        EXPECT_EQ(_remoteLog->Records.back(),
                  "Error FPT Error {loginType=FACEBOOK,endpoint=fpt/refresh,errorMessage=refused,}")
            << code;
    }

    // The last refusal forgot the set. A call that never reached the server says so, and fails as every other.
    Run(LoginType::Facebook);
    _web->Fail(WebError(ErrorType::RestError, "no_internet_connection"));
    EXPECT_EQ(_outcome, "LoginFailed");
    // The message names the transport's text and its error type, here no_internet_connection and
    // RestError, while the type given to the caller stays LoginFailed.
    EXPECT_EQ(_message, "Fpt response error,no_internet_connection: RestError");
    // The errorType parameter appears for a failed call; the records of a server's refusal above
    // do not have it.
    EXPECT_EQ(_remoteLog->Records.back(), "Error FPT Error {loginType=FACEBOOK,endpoint=fpt/token/facebook,"
                                          "errorMessage=no_internet_connection,errorType=RestError,}");
    // Catches any parameter whose name ends in "token", such as access_token. The endpoint
    // fpt/token/facebook does not match, as a slash follows the word there.
    for (const auto& record : _remoteLog->Records)
        EXPECT_EQ(record.find("token="), std::string::npos) << record;
}

// An exception inside the step does not escape from Run. It becomes a LoginFailed error whose
// message is "FPTEvent failed " followed by the exception's own text, and one crash report is
// made.
TEST_F(TokenStepTest, AStepThatBreaksBeforeSendingIsReportedToTheCrashReporterAndFails)
{
    _deviceIds = New<BrokenDeviceIds>();
    _crashReports = New<SdkCrashReportService>(CrashReporter, "key", "1.0", "1");
    SignedInToTheSocialNetwork();
    Run(LoginType::Facebook);
    EXPECT_EQ(_outcome, "LoginFailed");
    EXPECT_EQ(_message, "FPTEvent failed no device store");
    EXPECT_TRUE(_web->Calls.empty());
    ASSERT_EQ(CrashReporter->Reports.size(), 1u);
    // Rethrown because an exception_ptr does not show its type. The report holds an
    // FPTEventGenericException, not the runtime_error that the device id provider threw.
    EXPECT_THROW(std::rethrow_exception(CrashReporter->Reports[0]), FPTEventGenericException);
}

} // namespace
