/*
 * Drives the Facebook service against a scripted SDK and in-memory preferences, so that each
 * login, Graph read and app request gets a result the test chose beforehand. The fixture's service
 * shares _sdk and _prefs with the test, which sets up the SDK first, starts an operation and then
 * runs frames until a callback arrives. Outcome folds the success and failure callbacks into one
 * value that a test can compare with null or ask for its error type. Token parsing is static and
 * needs no SDK; it is checked together with what it writes to the log.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Utils/Constants.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using Quadrel::Core::Testing::MemoryPrefs;

namespace {

class FacebookServiceTest : public LoopTest
{
protected:
    /// Runs frames until the operation called back; the error of a failure, null for a success.
    template <class Start> std::optional<ErrorPtr> Outcome(Start start)
    {
        // There are two levels of empty here: no value means that no callback has come yet, while
        // a held null means success. Tests therefore dereference the optional first and the error
        // pointer second.
        std::optional<ErrorPtr> outcome;
        start([&] { outcome = nullptr; }, [&](ErrorPtr error) { outcome = std::move(error); });
        // Both callbacks hold a reference to the local outcome, so one that came after the return
        // would write to a dead variable. Waiting here keeps the local alive until the answer is
        // in.
        RunUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    // Members are initialised in the order of their declaration, so _sdk and _prefs must stay
    // above the service that receives them.
    std::shared_ptr<FacebookService> _service =
        New<FacebookService>(_sdk, _prefs,
                             FacebookService::Options{.GraphUrl = "https://graph.test/",
                                                      .AvatarFbAppId = "123456789012345",
                                                      .AvatarFbClientToken = "0123456789abcdef0123456789abcdef"});
};

TEST_F(FacebookServiceTest, SignsInWithReadPermissionsAndReportsEachOutcome)
{
    bool initialised = false;
    _service->Init([&] { initialised = true; });
    RunUntil([&] { return initialised; });
    EXPECT_THAT(_sdk->Calls, testing::ElementsAre("init", "activate"));

    // A cancelled dialog and an SDK error have to arrive as different error types. The scripted
    // result is replaced before each attempt because Login reads it when it runs.
    _sdk->NextLogin = {.Cancelled = true, .RawResult = "{cancelled}"};
    const auto cancelled = Outcome([&](auto ok, auto fail) { _service->Login(ok, fail); });
    // Stops the test if the login reported success, since the next line dereferences the error.
    ASSERT_TRUE(*cancelled);
    EXPECT_EQ((*cancelled)->Type(), ErrorType::FacebookLoginCancelled);
    _sdk->NextLogin = {.Error = "network"};
    EXPECT_EQ((*Outcome([&](auto ok, auto fail) { _service->Login(ok, fail); }))->Type(), ErrorType::FacebookSdkError);

    // A default result carries neither a cancel nor an error, so this login succeeds and the token
    // and the user id become readable from the service.
    _sdk->NextLogin = {};
    EXPECT_EQ(*Outcome([&](auto ok, auto fail) { _service->Login(ok, fail); }), nullptr);
    EXPECT_THAT(_sdk->RequestedPermissions.back(), testing::ElementsAre("public_profile", "email", "user_friends"));
    EXPECT_EQ(_service->GetAccessToken(), "EAAB-scripted-access");
    EXPECT_EQ(_service->GetFbUserId(), "10001");
    // Already signed in: no dialog.
    const auto logins = _sdk->RequestedPermissions.size();
    // The second login still has to report success, although it asks the SDK for nothing; the
    // unchanged number of recorded requests shows that.
    EXPECT_EQ(*Outcome([&](auto ok, auto fail) { _service->Login(ok, fail); }), nullptr);
    EXPECT_EQ(_sdk->RequestedPermissions.size(), logins);
}

TEST_F(FacebookServiceTest, ReadsProfileAndFriendsFromTheGraph)
{
    // Puts the SDK into the signed-in state directly, without Init or Login, so that only the
    // Graph reads are under test.
    _sdk->Initialized = true;
    _sdk->Token = _sdk->TokenOnLogin;
    // Replies are filed under the request path, so a change to the service's field list needs the
    // same change here. The profile is answered as a dictionary, the friends as raw JSON.
    _sdk->Graph["/me?fields=id,name,first_name,last_name,email,payment_mobile_pricepoints"] = {
        .ResultDictionary = std::map<std::string, std::string, std::less<>>{{"id", "10001"}, {"name", "Ada"}}};
    _sdk->Graph["me/friends?name&limit=5000&fields=id,name"] = {
        .RawResult = R"({"data":[{"id":7,"name":"B"},{"id":9,"name":"C"}]})"};
    std::optional<FacebookUser> user;
    // The failure handler is left empty; a failed fetch would show as a user that never gets a
    // value.
    _service->FetchUserProfile([&](FacebookUser fetched) { user = std::move(fetched); }, {});
    RunUntil([&] { return user.has_value(); });
    EXPECT_EQ(user->UserId(), 10001);
    EXPECT_EQ(user->Name(), "Ada");

    // The roster is filled by the friends fetch alone, in the order of the reply (7, then 9), and
    // Clear empties it again.
    EXPECT_TRUE(_service->GetRoster().empty());
    EXPECT_EQ(*Outcome([&](auto ok, auto fail) { _service->FetchUserFriends(ok, fail); }), nullptr);
    EXPECT_THAT(_service->GetRoster(), testing::ElementsAre(7, 9));
    _service->Clear();
    EXPECT_TRUE(_service->GetRoster().empty());
}

TEST_F(FacebookServiceTest, TheSandboxsStandInSignsInAsItsPlayerAndReadsItsProfileAndNoFriends)
{
    // The sandbox SDK takes its player from these two settings, so they are written before
    // ForSandbox is called. User id 10042 comes back in the profile, and the access token equals
    // the one signed from both values.
    Platform::Settings settings;
    settings.Set(std::string(ScriptedSocialNetworkSdk::TokenKeySetting), std::string("key"));
    settings.Set(std::string(ScriptedSocialNetworkSdk::UserIdSetting), std::string("10042"));
    const auto sdk = ScriptedSocialNetworkSdk::ForSandbox(settings);
    const auto service = New<FacebookService>(sdk, _prefs, FacebookService::Options{});
    bool initialised = false;
    service->Init([&] { initialised = true; });
    RunUntil([&] { return initialised; });
    EXPECT_EQ(*Outcome([&](auto ok, auto fail) { service->Login(ok, fail); }), nullptr);
    EXPECT_EQ(service->GetAccessToken(), ScriptedSocialNetworkSdk::SignedAccessToken("key", "10042"));

    std::optional<FacebookUser> user;
    service->FetchUserProfile([&](FacebookUser fetched) { user = std::move(fetched); }, {});
    RunUntil([&] { return user.has_value(); });
    EXPECT_EQ(user->UserId(), 10042);
    // Having no friends is a success with an empty roster, not an error.
    EXPECT_EQ(*Outcome([&](auto ok, auto fail) { service->FetchUserFriends(ok, fail); }), nullptr);
    EXPECT_TRUE(service->GetRoster().empty());
}

TEST_F(FacebookServiceTest, WhileTheNetworkIsDownTheStoredUserIdStandsIn)
{
    EXPECT_FALSE(_service->GetFbUserId());
    _prefs->SetString(Constants::PrefKeyFbUserId, "555");
    // Marking the network as down also counts as having retrieved the status, so "retrieved" does
    // not imply "reachable". From then on the id comes from the preferences, here 555.
    _service->SetFacebookReachable(false);
    EXPECT_TRUE(_service->IsFacebookStatusRetrieved());
    EXPECT_FALSE(_service->IsFacebookReachable());
    EXPECT_EQ(_service->GetFbUserId(), "555");
}

TEST_F(FacebookServiceTest, PictureAddressesSkipGameOnlyUsers)
{
    EXPECT_EQ(_service->GetProfilePictureUrl("", 50, 50), "");
    EXPECT_EQ(_service->GetProfilePictureUrl("-3", 50, 50), "");
    // The access token in the address is the app id and the client token from Options joined by a
    // bar, so no signed-in user is needed to build it.
    EXPECT_EQ(_service->GetProfilePictureUrl("123", 50, 60),
              "https://graph.test/123/picture?width=50&height=60&fields=picture&access_token=123456789012345|"
              "0123456789abcdef0123456789abcdef");
}

TEST_F(FacebookServiceTest, ReadsALimitedLoginTokenWithoutPadding)
{
    // The friends mix types on purpose: of "7", 8, "x" and "9" only 7 and 9 are kept, because the
    // bare number and the text that is no number are passed over.
    const std::string payload =
        R"({"sub":"42","name":"Ada","email":"a@b.c","user_friends":["7",8,"x","9"],"exp":1700000000})";
    std::string middle = Platform::ToBase64Url(payload);
    // The segments of a JWT carry no padding, so any '=' is stripped to give the parser the form
    // it meets in real tokens.
    while (middle.ends_with('='))
        middle.pop_back();
    const TemporaryFolder logs;
    Platform::Settings logSettings;
    logSettings.Set(std::string(Logger::EncryptionKeySetting), Platform::ToHex("0123456789abcdef"));
    logSettings.Set(std::string(Logger::InitializationVectorSetting), Platform::ToHex("fedcba9876543210"));
    Logger::Init(logs.Path(), logSettings);
    std::string logged;
    // The logger is shared by the whole process, so the parse has to run between Init and
    // Terminate for its lines to reach this subscriber.
    const auto subscription = Logger::Subscribe([&](auto, const std::string& line) { logged += line + "\n"; });
    const auto parsed = FacebookService::ParseAuthToken("head." + middle + ".sig");
    Logger::Terminate();
    ASSERT_TRUE(parsed);
    // The payload is the player's identity: its member names are logged, never their values.
    EXPECT_THAT(logged, testing::HasSubstr("[FB Auth Token]: email"));
    for (const char* value : {"a@b.c", "Ada", "1700000000"})
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr(value)));
    EXPECT_EQ(parsed->User.UserId(), 42);
    EXPECT_EQ(parsed->User.Email(), "a@b.c");
    EXPECT_THAT(parsed->User.Friends(), testing::ElementsAre(7, 9));
    EXPECT_EQ(parsed->Expires.ToUnixSeconds(), 1700000000);
    // A token has three parts separated by dots; with two the result is empty.
    EXPECT_FALSE(FacebookService::ParseAuthToken("two.parts"));
}

TEST_F(FacebookServiceTest, ACancelledAppRequestFailsOnce)
{
    _sdk->NextAppRequest = {.Cancelled = true};
    int failures = 0;
    ErrorType kind{};
    _service->SendAppRequest(
        "m", {"1"}, "t", [](auto) { FAIL(); },
        [&](ErrorPtr error) {
            ++failures;
            kind = error->Type();
        });
    // Runs two frames instead of waiting for the first failure, so that a repeated callback would
    // be counted as well.
    Step(2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(kind, ErrorType::FacebookInviteCancelled);
}

} // namespace
