/*
 * Runs VTrackAnalyticsService on a real CorvaneService and reads the results back from the bodies
 * of the tracking requests that reached the fake HTTP client. A test raises connection, pause,
 * quit or login events, then calls Deliver, which signs in, flushes the queue and returns the
 * matching records. Session and install state is kept in Prefs, so a second service made in the
 * same test carries on from the first. Assertions on prefs or the clock come before Deliver,
 * because it signs in and runs frames.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Tracking/LocalTrackingService.h"
#include "Core/Service/Tracking/VTrackAnalyticsService.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Json/JsonValue.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// Gives a shared empty value for a missing key, so lookups can be chained without null checks.
// Otherwise the reference points into record and must not outlive it.
const Platform::JsonValue& Member(const Platform::JsonValue& record, std::string_view key)
{
    static const Platform::JsonValue none;
    const auto* found = record.Find(key);
    return found ? *found : none;
}

std::string Text(const Platform::JsonValue& record, std::string_view key)
{
    return Member(record, key).AsString();
}

std::int64_t Number(const Platform::JsonValue& record, std::string_view key)
{
    return Member(record, key).AsInt64();
}

// A page with a fixed name, to be put on the page stack that the service consults when a
// connection drops.
class NamedPage final : public ITrackable
{
public:
    explicit NamedPage(std::string name) : _name(std::move(name)) {}
    std::string TrackingName() const override { return _name; }

private:
    std::string _name;
};

/// The analytics service on the real kit, whose tracking requests reach the fake HTTP client.
class VTrackAnalyticsServiceTest : public PlatformTest
{
protected:
    VTrackAnalyticsServiceTest()
    {
        // Canned answers for the two endpoints, in place before any test body signs in or sends.
        Http->On("optimize/v3/assignments", R"({"data":[]})");
        Http->On("track/events", R"({"batches":1,"batchResults":[]})");
        User->UserId = "7001";
        User->SetChips(500);
    }

    // Services made by one test share every collaborator except the device id source, which is new
    // each time but yields the same id.
    std::shared_ptr<VTrackAnalyticsService> Make()
    {
        return New<VTrackAnalyticsService>(VTrackAnalyticsServices{.Corvane = Corvane,
                                                                   .AppEvents = AppEvents,
                                                                   .RemoteLayer = Remote,
                                                                   .LocalTracking = Pages,
                                                                   .User = User,
                                                                   .Prefs = Prefs,
                                                                   .DeviceIds = New<FixedDeviceIds>("device-9"),
                                                                   .BuildNumber = 412,
                                                                   .NewGuidBytes = [this] { return NextGuid; }});
    }

    /// The tracking records delivered so far whose `key` has `value`, in the order they left; the kit sends
    /// records of its own besides.
    std::vector<Platform::JsonValue> Delivered(std::string_view key, std::string_view value) const
    {
        // Records are copied out, since the parsed body they sit in lasts for one pass of the
        // loop.
        std::vector<Platform::JsonValue> records;
        for (const auto& exchange : Http->Exchanges) {
            if (exchange.Request.Url.find("track/events") == std::string::npos)
                continue;
            std::string body = exchange.Request.Body;
            // Bodies may arrive compressed. One that cannot be unpacked becomes empty text and is
            // not matched against its raw bytes.
            if (Platform::FindHeader(exchange.Request.Headers, "Content-Encoding") == "gzip")
                body = Platform::Gunzip(body).value_or("");
            const auto parsed = Platform::JsonValue::Parse(body);
            // Records are nested two deep, requests holding batches and batches holding records.
            // Walking them in this order keeps the sequence in which they were sent.
            for (const auto& batch : Member(parsed, "batches").AsArray())
                for (const auto& record : Member(batch, "records").AsArray())
                    if (Text(record, key) == value)
                        records.push_back(record);
        }
        return records;
    }

    /// Signs the kit in and sends what is queued.
    std::vector<Platform::JsonValue> Deliver(std::string_view key, std::string_view value)
    {
        Corvane->Login(12, "maker-token", 7001);
        // Counted after the sign-in, so a request made during Login does not satisfy the wait
        // below.
        const auto before = Http->Count("track/events");
        Corvane->BatchedTrackService()->SendImmediately();
        // Waits for at least one new tracking request and fails the test if none comes within 120
        // s.
        EXPECT_TRUE(RunUntil([&] { return Http->Count("track/events") > before; }, TimeSpan::FromSeconds(120)));
        Step(3);
        // Covers all requests so far, not just this flush, so repeated calls return earlier
        // records again.
        return Delivered(key, value);
    }

    std::shared_ptr<CorvaneService> Corvane =
        New<CorvaneService>(CorvaneServiceOptions{.Environment = Environment::Test, .Version = "1.0.0"});
    std::shared_ptr<FakeApplicationEvents> AppEvents = New<FakeApplicationEvents>();
    std::shared_ptr<FakeRemoteLayer> Remote = New<FakeRemoteLayer>();
    std::shared_ptr<LocalTrackingService> Pages = New<LocalTrackingService>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    // Read through the callback each time the service needs bytes, so a test can change it between
    // connections to get a different session id.
    std::string NextGuid = std::string(16, '\x11');
};

TEST(AnalyticsEventTest, ReadsAsEightLinesAndKnowsTheEmptyRecord)
{
    // Designated initialisers must follow declaration order, which puts Value before Attribute,
    // while the text prints Attribute first. The Kingdom line ends without a comma, and the
    // comparison is exact.
    const AnalyticsEvent event{.Counter = "click",
                               .Kingdom = "lobby",
                               .Phylum = "play",
                               .Class = "c",
                               .Family = "f",
                               .Genus = "g",
                               .Value = 3,
                               .Attribute = "a"};
    EXPECT_EQ(event.ToString(), "Counter: click,\nKingdom: lobby\nPhylum: play,\nClass: c,\nFamily: f,\nGenus: g,\n"
                                "Attribute: a,\nValue: 3");
    EXPECT_TRUE(AnalyticsEvent{}.IsEmpty());
    // A value alone makes the record count as filled, even with every text field empty.
    EXPECT_FALSE(AnalyticsEvent{.Value = 1}.IsEmpty());
}

TEST(AnalyticsSessionIdTest, KeepsOnlyTheLettersAndDigitsOfTheBase64Text)
{
    // Sixteen bytes make 24 Base64 characters, two of them padding, so at most 22 remain. Bytes of
    // 0x11 give the repeating "ER" and end in "EQ", with nothing else to remove.
    const std::string plain(16, '\x11');
    EXPECT_EQ(VTrackAnalyticsService::SessionIdOf(plain), "EREREREREREREREREREREQ");
    // 0xFB 0xFF gives "+/" in Base64: both go, with the padding.
    const std::string signs = std::string("\xfb\xff\xbf", 3) + std::string(13, '\x11');
    const std::string id = VTrackAnalyticsService::SessionIdOf(signs);
    // The first three bytes encode to "+/+/", so four more characters go and 18 of the 22 remain.
    EXPECT_LT(id.size(), 22u);
    EXPECT_EQ(id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
}

TEST_F(VTrackAnalyticsServiceTest, SendsEachRecordAsACountAndDropsOnesWithoutCounter)
{
    const auto service = Make();
    // An empty counter drops the record even though its other fields are set.
    service->Track(AnalyticsEvent{.Counter = "", .Kingdom = "dropped", .Value = 5});
    service->Track(AnalyticsEvent{.Counter = "game_end",
                                  .Kingdom = "table",
                                  .Phylum = "win",
                                  .Class = "101",
                                  .Family = "4",
                                  .Genus = "500:0:1",
                                  .Value = 0,
                                  .Attribute = "fast"});
    const auto records = Deliver("counter", "game_end");
    // Checked after the delivery, since before it nothing would have been sent and the list would
    // be empty in any case.
    EXPECT_TRUE(Delivered("kingdom", "dropped").empty());
    ASSERT_EQ(records.size(), 1u);
    const auto& count = records[0];
    EXPECT_EQ(Text(count, "counter"), "game_end");
    // A value of 0 is still sent as such; it does not make the record empty.
    EXPECT_EQ(Number(count, "value"), 0);
    EXPECT_EQ(Text(count, "kingdom"), "table");
    EXPECT_EQ(Text(count, "phylum"), "win");
    EXPECT_EQ(Text(count, "genus"), "500:0:1");
    EXPECT_EQ(Text(count, "attribute"), "fast");
}

TEST_F(VTrackAnalyticsServiceTest, AQuickReconnectionOfTheSameUserContinuesTheDroppedSession)
{
    const auto service = Make();
    Remote->Connected.Raise();
    // Copied, because later connections replace the id held by the user model.
    const std::string first = *User->SessionId;
    EXPECT_EQ(first, "EREREREREREREREREREREQ");
    EXPECT_FALSE(Prefs->HasKey(VTrackAnalyticsService::SessionDataKey)) << "the first connection stores nothing";

    struct Case
    {
        std::string Label;
        TimeSpan Away;
        std::string UserAtReconnect;
        // True when the reconnection must keep the dropped session's id, which takes both the same
        // user and less than 60 s away.
        bool Continues;
    };
    const std::vector<Case> cases{{"59 s later", TimeSpan::FromSeconds(59), "7001", true},
                                  {"exactly 60 s later", TimeSpan::FromSeconds(60), "7001", false},
                                  {"another user", TimeSpan::FromSeconds(5), "8002", false}};
    char guidByte = '\x22';
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Label);
        // Each pass drops the connection as user 7001, whatever id the pass before left in the
        // model.
        User->UserId = "7001";
        const std::string dropped = *User->SessionId;
        Remote->Disconnected.Raise();
        _clock->Advance(test.Away);
        User->UserId = test.UserAtReconnect;
        // A new byte for each pass keeps the fresh id different from the dropped one, so the
        // comparison can tell continuing from starting over. In the first pass the bytes 0x22 go
        // unused, because the session made from 0x11 continues.
        NextGuid = std::string(16, guidByte++);
        Remote->Connected.Raise();
        const std::string fresh = VTrackAnalyticsService::SessionIdOf(NextGuid);
        EXPECT_EQ(*User->SessionId, test.Continues ? dropped : fresh);
    }

    const auto records = Deliver("counter", "connection");
    std::vector<std::string> kingdoms;
    for (const auto& record : records) {
        EXPECT_EQ(Text(record, "counter"), "connection");
        EXPECT_EQ(Text(record, "attribute"), "412");
        kingdoms.push_back(Text(record, "kingdom"));
    }
    // Three drops give three records, but only the reconnection after 59 s adds one. A connection
    // that begins a new session sends no connection record.
    EXPECT_EQ(kingdoms, (std::vector<std::string>{"disconnect", "reconnect", "disconnect", "disconnect"}));
    EXPECT_EQ(Text(records[1], "family"), first) << "the reconnection names the continued session";
}

TEST_F(VTrackAnalyticsServiceTest, ADropTellsWhetherThePlayerWasAtATableAndInTheBackground)
{
    const auto service = Make();
    // The message layer resets at start, before any connection: nothing was dropped.
    Remote->Disconnected.Raise();
    Remote->Disconnected.Raise();
    EXPECT_FALSE(Prefs->HasKey(VTrackAnalyticsService::SessionDataKey));
    Remote->Connected.Raise();
    // An open page named "table" is what makes the drop count as in a game; once it is closed, the
    // same event reports "nogame".
    const auto table = New<NamedPage>("table");
    Pages->PageOpened(table);
    AppEvents->ApplicationPause().Raise(true);
    Remote->Disconnected.Raise();
    // The connection is already down, so this repeat must add no record.
    Remote->Disconnected.Raise();
    Pages->PageClosed(table);
    AppEvents->ApplicationPause().Raise(false);
    // No time has passed and the user is the same, so this continues the session and sends a
    // reconnect record.
    Remote->Connected.Raise();
    Remote->Disconnected.Raise();

    const auto stored = Platform::JsonValue::Parse(*Prefs->GetString(VTrackAnalyticsService::SessionDataKey, ""));
    EXPECT_EQ(Text(stored, "SessionId"), *User->SessionId);
    EXPECT_EQ(Text(stored, "UserId"), "7001");
    // Exact equality holds because the clock has not moved since the last drop. Moving this below
    // Deliver, which runs frames, would put that at risk.
    EXPECT_EQ(Number(stored, "DisconnectTime"), DateTime::UtcNow().Ticks());

    const auto records = Deliver("counter", "connection");
    ASSERT_EQ(records.size(), 3u) << "one record per drop of a connection, and the reconnection between";
    EXPECT_EQ(Text(records[0], "phylum"), "game");
    EXPECT_EQ(Text(records[0], "class"), "background");
    EXPECT_EQ(Text(records[1], "kingdom"), "reconnect");
    EXPECT_EQ(Text(records[2], "phylum"), "nogame");
    EXPECT_EQ(Text(records[2], "class"), "foreground");
    EXPECT_EQ(Text(records[2], "genus"), User->Genus());
}

TEST_F(VTrackAnalyticsServiceTest, TheDeviceAssociationGoesOutOncePerInstall)
{
    {
        // The scope ends the test's hold on the first service before the second is made, while
        // Prefs lives on, as it would between two launches.
        const auto service = Make();
        User->UserId = "not a number";
        Corvane->GameServerLogin();
        // The association carries the user id as a number, so a non-numeric id sends nothing and
        // leaves the mark unset, which lets a later login try again.
        EXPECT_FALSE(Prefs->GetBool(VTrackAnalyticsService::DeviceMappingKey, false)) << "waits for a numeric id";
        User->UserId = "7001";
        Corvane->GameServerLogin();
        Corvane->GameServerLogin();
    }
    const auto again = Make();
    // The mark stored by the first service must stop this login from sending another association.
    Corvane->GameServerLogin();
    EXPECT_TRUE(Prefs->GetBool(VTrackAnalyticsService::DeviceMappingKey, false));

    const auto records = Deliver("attribute", "snuid_device_mapping");
    // Four logins reached a service, one with an unusable id and three with 7001, and a single
    // record may come out.
    ASSERT_EQ(records.size(), 1u);
    const auto& associate = records[0];
    EXPECT_EQ(Text(associate, "attribute"), "snuid_device_mapping");
    EXPECT_EQ(Text(associate, "value1"), "device-9");
    EXPECT_EQ(Number(associate, "value2"), 48);
    EXPECT_EQ(Number(associate, "value3"), 7001);
    EXPECT_EQ(Text(associate, "value4"), "device-9");
}

} // namespace

namespace {

TEST_F(VTrackAnalyticsServiceTest, TheAppsLifeCycleAndThePlayersNamesReachTheAutomaticAnalytics)
{
    // The first name is left unset on purpose of the check below; both names must be in the model
    // before the login that copies them.
    User->Username = "tarvo_fan";
    User->LastName = "Yilmaz";
    const auto service = Make();
    AppEvents->ApplicationPause().Raise(true);
    _clock->Advance(TimeSpan::FromSeconds(5));
    AppEvents->ApplicationPause().Raise(false);
    // The game server login passes the player's names on, so the demographic data is read after
    // it.
    Corvane->GameServerLogin();
    const auto demographic = Corvane->AnalyticsSettings()->Demographic;
    EXPECT_EQ(demographic->FirstName, "tarvo_fan") << "the user name stands in for a missing first name";
    EXPECT_EQ(demographic->LastName, "Yilmaz");
    AppEvents->ApplicationQuit().Raise();

    std::vector<std::string> steps;
    // Kingdom and phylum are joined so that one comparison covers the pair and the order: cold
    // start, pause, return after 5 s, quit.
    for (const auto& record : Deliver("counter", "session"))
        steps.push_back(Text(record, "kingdom") + " " + Text(record, "phylum"));
    EXPECT_EQ(steps, (std::vector<std::string>{"started cold_start", "backgrounded background",
                                               "foregrounded warm_start", "ended cold_close"}));
}

} // namespace

namespace {

TEST_F(VTrackAnalyticsServiceTest, TheMakerSignInAuthenticatesTheAutomaticAnalyticsOnce)
{
    const auto service = Make();
    // Deliver itself performs the first sign-in, so none is needed before it.
    EXPECT_EQ(Deliver("counter", "sku").size(), 1u) << "the device's sku goes out at the first sign-in";
    Corvane->Login(12, "maker-token", 7001);
    Corvane->BatchedTrackService()->SendImmediately();
    // Gives a second record, if there were one, frames in which to leave before the count is
    // taken.
    Step(10);
    // The list holds everything delivered since the test began, so a count still at 1 means the
    // second sign-in added nothing.
    EXPECT_EQ(Delivered("counter", "sku").size(), 1u) << "a second sign-in of the run sends it no more";
    EXPECT_FALSE(Delivered("counter", "notification").empty());
    EXPECT_NE(Corvane->AnalyticsSettings()->LogServiceFacade, nullptr) << "its metrics go to the remote log";
}

} // namespace
