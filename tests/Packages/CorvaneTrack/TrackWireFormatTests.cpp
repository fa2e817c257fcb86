/*
 * Pins down what the tracking client puts on the wire and how it reads the answers. The first
 * tests turn calls and events into JSON text without any client, covering which inputs are
 * refused, the member order and the event structure. The fixture tests then sign in, start an
 * operation, inspect the recorded request, script the reply and only then await the outcome. The
 * last test covers copying settings through their builder.
 */
#include "Packages/CorvaneCore/Json/Json.h"

#include "Packages/CorvaneTrack/TrackEnums.h"
#include "Packages/CorvaneTrack/TrackEventBuilder.h"
#include "Runtime/Strings.h"
#include "tests/Packages/CorvaneTrack/TrackFixture.h"

#include <gtest/gtest.h>

using namespace Corvane::Services;
using namespace Corvane::Services::Track;
using Corvane::Core::JsonFragment;
using Corvane::Core::VariantMap;

namespace {

// One second after the epoch, which appears on the wire as 1000 because device times are written
// in milliseconds. Fixing it keeps the expected texts independent of the clock.
const DateTime At1000 = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1);

// Gives the bare member list of a call, without the enclosing braces. The factory returns null for
// a call it won't accept, and the marker text lets refusals sit in the same table as written
// calls.
template <class Call> std::string Members(const Call& call)
{
    const auto made = JsonTrackCallFactory().Create(call);
    return made ? made->SerializeData() : "<refused>";
}

TEST(TrackCallTest, CallKindsWriteTheirMembersInTheServicesOrder)
{
    // Each pair holds the written text and the expected text. An unset value is written as null,
    // while empty taxonomy members are left out. Types matter too: age is a number but ageMax is
    // the text "40", and ssoStatus is the text "true". Refusals come from an empty counter, a
    // 46-character education, a friend call without friends, an encrypt list naming phylum, and
    // nine string values.
    const std::pair<std::string, std::string> cases[] = {
        {Members(CountCall{
             .Counter = "c", .Value = 3, .Taxonomy = {.Kingdom = "k", .Phylum = "p"}, .OverrideFromTime = At1000}),
         R"("counter":"c","clientDeviceTs":1000,"value":3,"kingdom":"k","phylum":"p")"},
        {Members(CountCall{.Counter = "c", .OverrideFromTime = At1000}),
         R"("counter":"c","clientDeviceTs":1000,"value":null)"},
        {Members(CountCall{.Counter = ""}), "<refused>"},
        {Members(DemographicCall{.Age = 30, .FirstName = "A", .AgeMax = 40, .ClientDeviceTs = At1000}),
         R"("age":30,"firstName":"A","lastName":null,"userName":null,"gender":"unknown","email":null,)"
         R"("locale":null,"timezone":null,"clientDeviceTs":1000,"ageMax":"40")"},
        {Members(DemographicCall{.Education = std::string(46, 'e')}), "<refused>"},
        {Members(AuthCall{.SsoStatus = true, .ConnectedVyid = Vyid(9), .ClientDeviceTs = At1000}),
         R"("clientDeviceTs":1000,"ssoStatus":"true","connectedVyid":"9")"},
        {Members(AppFriendCall{.ClientDeviceTs = At1000}), "<refused>"},
        {Members(AppFriendCall{
             .FriendVyidList = std::vector{Vyid(1)}, .ClientDeviceTs = At1000, .FriendPlayerIds = std::vector{Pid(2)}}),
         R"("action":"add","clientDeviceTs":1000,"friendPlayerIds":["2"],"friendVyidList":["1"])"},
        {Members(EncryptAssociateCall{.EncryptFields = std::vector<std::string>{"phylum"}, .Key = "k", .Value = "v"}),
         "<refused>"},
        {Members(EncryptAssociateCall{.EncryptFields = std::vector<std::string>{"value", "genus"},
                                      .Key = "k",
                                      .Value = "v",
                                      .ClientDeviceTs = At1000}),
         R"("encryptFields":["value","genus"],"key":"k","value":"v","clientDeviceTs":1000)"},
        {Members(SocialNetworkTransitionCall{
             .PriorSnid = Corvane::Core::Snid::Pellacor, .PriorVyid = Vyid(5), .ClientDeviceTs = At1000}),
         R"("clientDeviceTs":1000,"value2":48,"value3":"5")"},
        {Members(GoodsPurchaseCall{{.GoodsName = "gem", .GoodsSubtype = GoodsSubtype::Null, .ClientDeviceTs = At1000},
                                   "code",
                                   "https://img"}),
         R"("goodsName":"gem","goodsType":"consumable","goodsSubType":"null","clientDeviceTs":1000,)"
         R"("itemCode":"code","image_url":"https://img")"},
        {Members(CountDetailCall{.StringValues = std::vector<std::string>(9, "s")}), "<refused>"},
    };
    // EXPECT rather than ASSERT, so one mismatch doesn't hide the results of the cases after it.
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(TrackCallTest, TheTrackTypeTableNamesEachTypeOnce)
{
    // Adding or removing a track type changes this total, so the number has to move together with
    // the table.
    EXPECT_EQ(TrackApi::TrackApis().size(), 33U);
    // This name ends in a lower-case "key" and the next one in "Key"; both are the spellings the
    // table is searched with.
    EXPECT_EQ(TrackApi::TrackApiByType("preinstallSendkey").Id, 24);
    EXPECT_EQ(TrackApi::TrackApiByType("installSendKey").Id, 12);
    // An unlisted name yields an entry whose type is "unknown" instead of failing.
    EXPECT_EQ(TrackApi::TrackApiByType("nonsense").TrackType, "unknown");
    // Gender text is matched without regard to case, and empty text falls back to Unknown.
    EXPECT_EQ(TrackEnums::StringToGender("FEMALE"), Gender::Female);
    EXPECT_EQ(TrackEnums::StringToGender(""), Gender::Unknown);
    EXPECT_EQ(TrackEnums::StringValue(static_cast<Provider>(11)), "");
}

TEST(TrackCallTest, SettingAMemberReplacesOnlyThatTopLevelMember)
{
    // The same name occurs inside "a" and at the top level. A plain text search would hit the
    // nested one first, so the replacement has to follow the nesting of objects and arrays.
    JsonFragment fragment(R"("a":{"playerId":"x"},"playerId":"1","b":[1,{"c":2}])");
    // The old member is removed and the new one appended, which moves playerId behind "b". The
    // second replacement finds it already last and leaves the order as it is.
    SetMember(fragment, "playerId", R"("2")");
    EXPECT_EQ(fragment.ToString(), R"("a":{"playerId":"x"},"b":[1,{"c":2}],"playerId":"2")");
    SetMember(fragment, "playerId", R"("3")");
    EXPECT_EQ(fragment.ToString(), R"("a":{"playerId":"x"},"b":[1,{"c":2}],"playerId":"3")");
    // With nothing to follow, the first member must be written without a leading comma.
    JsonFragment empty;
    SetMember(empty, "appLoadId", R"("-7")");
    EXPECT_EQ(empty.ToString(), R"("appLoadId":"-7")");
}

TEST(TrackEventTest, TheDataDecidesTheStructure)
{
    // Varies only the data, so each structure below results from the JSON alone.
    const auto named = [](std::string data) { return TrackEvent("ns", "n", "", std::move(data), false); };
    // An eventData object alongside playerId stays semi-structured, so playerId doesn't count as a
    // custom member. Adding score in the next case does count and makes the event an extension.
    EXPECT_EQ(named(R"({"eventData":{"a":1},"playerId":"5"})").StructureType(), EventStructureType::SemiStructured);
    EXPECT_EQ(named(R"({"eventData":{"a":1},"score":3})").StructureType(), EventStructureType::Extension);
    // A null eventData is treated like an absent one: the event is structured, just as the one
    // that has only score.
    EXPECT_EQ(named(R"({"eventData":null})").StructureType(), EventStructureType::Structured);
    EXPECT_EQ(named(R"({"score":3})").StructureType(), EventStructureType::Structured);
    // An event can also wrap a finished track call, and is then structured.
    auto call = JsonTrackCallFactory().Create(CountCall{.Counter = "c"});
    EXPECT_EQ(TrackEvent(call).StructureType(), EventStructureType::Structured);

    // An empty object is valid data and serializes to no members at all. An array or empty text is
    // not valid, because the data has to be a JSON object.
    EXPECT_TRUE(named("{}").IsValid());
    EXPECT_EQ(named("{}").SerializeData(), "");
    EXPECT_FALSE(named("[1]").IsValid());
    EXPECT_FALSE(named("").IsValid());
    // The third argument may be empty, as in the events above, but not absent.
    EXPECT_FALSE(TrackEvent("ns", "n", std::nullopt, "{}", false).IsValid());
    // These two differ in namespace and in the final flag and still compare equal, so neither
    // takes part in equality.
    EXPECT_TRUE(TrackEvent("a", "n", "", "{}", false) == TrackEvent("b", "n", "", "{}", true));
}

TEST(TrackEventTest, TheBuilderSortsItsDataAndStampsTheDeviceTime)
{
    // Repeating "a" keeps the later value, 3, and the datum with the empty name is dropped. The
    // rest are sorted without regard to case, with the underscore ahead of the letters: an ordinal
    // sort would have put "SNUid" first.
    const auto event = TrackEventBuilder("n", "1")
                           .Datum("b", 1)
                           .Datum("a", 2)
                           .Datum("a", 3)
                           .Datum("SNUid", "s")
                           .Datum("isActive", true)
                           .Datum("_x", 0)
                           .Datum("", 9)
                           .ClientDeviceTs(1000)
                           .Build();
    // Build returns null when it refuses, so this must hold before the event is dereferenced.
    ASSERT_TRUE(event);
    EXPECT_EQ(event->SerializeData(), R"("_x":0,"a":3,"b":1,"clientDeviceTs":1000,"isActive":true,"SNUid":"s")");
    // A device time alone is not data, so nothing is built; neither is an event with an empty
    // name.
    EXPECT_FALSE(TrackEventBuilder("n", "1").ClientDeviceTs(1000).Build());
    EXPECT_FALSE(TrackEventBuilder("", "1").Datum("a", 1).Build());

    // The three-argument form puts a namespace in front of the name.
    const auto semi = TrackEventBuilder("ns", "n", "").Datum("eventData", VariantMap{{"k", 1}}).Build();
    EXPECT_EQ(semi->StructureType(), EventStructureType::SemiStructured);
    // No device time was given here, yet one is stamped. Its value isn't fixed, so only the member
    // name is checked.
    EXPECT_TRUE(Runtime::Contains(semi->SerializeData(), "\"clientDeviceTs\":"));
    // A clientDeviceTs supplied as a datum wins over the stamp: 5 stays and 1000 is ignored.
    const auto keep = TrackEventBuilder("n", "1").Datum("clientDeviceTs", 5).ClientDeviceTs(1000).Build();
    EXPECT_EQ(keep->SerializeData(), R"("clientDeviceTs":5)");
}

// Adds nothing to the fixture except the suite name; GoogleTest builds a fresh fixture for every
// TEST_F, so no sign-in or request carries over.
class TrackServiceJsonTest : public Corvane::Testing::TrackFixture
{};

TEST_F(TrackServiceJsonTest, ASingleCallCarriesIdentityAndAppLoadIdAfterItsMembers)
{
    const auto direct = MakeDirect();
    int generated = 0;
    // Sums the announced call counts. The handler captures a local by reference, so it may only
    // run while this test body is active.
    _hooks->TrackCallsGenerated.AddForEventLifetime(
        [&](const TrackCallsGeneratedEventArgs& args) { generated += args.Count; });
    // Nobody has signed in yet, so the call must fail by itself without a request being made.
    const auto refused = direct->LogCount(CountCall{.Counter = "c"});
    EXPECT_EQ(Await(refused).ErrorInfo()->Message(), "serviceClient.Session must be set");
    EXPECT_TRUE(_web->Requests.empty());

    SignIn(4000);
    const auto sent = direct->LogCount(
        CountCall{.Counter = "c", .Value = 1, .Taxonomy = {.Kingdom = "k"}, .OverrideFromTime = At1000});
    // Stops the test here if nothing was sent, since Last() below needs a recorded request.
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/track/logCount");
    // The call's own members come first, then the identity, and the app-load id closes the body.
    // The id is the fixture's -77 as text, and of the taxonomy only the kingdom that was set is
    // written.
    EXPECT_EQ(LastBodyText(), R"({"counter":"c","clientDeviceTs":1000,"value":1,"kingdom":"k","overrideSnid":"18",)"
                              R"("playerId":"4000","clientId":"3","appLoadId":"-77"})");
    // The client accepts the bare text "true" as success for a single call.
    _web->Last().Reply(200, "true");
    EXPECT_TRUE(Await(sent).IsSuccessful());
    // Two calls were logged up to here, so the one refused for lack of a session is counted as
    // well: 1 + 1 = 2.
    EXPECT_EQ(generated, 2);

    // A 200 status isn't enough: a body of "ok" is not a recognized answer and turns the call into
    // an error.
    const auto odd = direct->LogLevel(LevelCall{.Level = 3});
    _web->Last().Reply(200, "ok");
    EXPECT_EQ(Await(odd).ErrorInfo()->Message(), "Server returned unrecognized data for track call.");
}

TEST_F(TrackServiceJsonTest, AnEventsRequestGroupsByBatchAndReadsEachRecordsOutcome)
{
    // Starts from the defaults and changes only the trace switch, which shows up below as the
    // extra request header.
    auto settings = BatchedTrackSettings::Build(BatchedTrackSettings::Defaults());
    settings->EnableVtrackTrace = true;
    const auto direct = MakeDirect(settings);
    SignIn(12);
    // The name repeats its namespace. The record splits it into eventName "open" under "shop",
    // while vtrackEvent keeps the full name joined with the third argument, "shop.open.2".
    auto placed = std::make_shared<TrackEvent>("shop", "shop.open", "2", R"({"eventData":{},"x":1})", false);
    // Fixes batch and index beforehand; the client must keep both and not renumber the event to 0.
    placed->BatchUuidAndIndex("u-1", 4);
    // Has no batch id, so it shares a newly made batch with the wrapped call, at indexes 0 and 1.
    auto loose = std::make_shared<TrackEvent>("ns", "n", "", R"({"eventData":{"a":1}})", false);
    auto call = std::make_shared<TrackEvent>(JsonTrackCallFactory().Create(CountCall{.Counter = "c"}));
    const auto sent = direct->LogEvents(TrackEvents{placed, loose, call});
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/track/events");
    EXPECT_EQ(*_web->Last().Headers().Find("vtrack-event-logging"), "true");
    const VariantMap body = LastBody();
    const auto& batches = *body.Find("batches")->AsList();
    ASSERT_EQ(batches.size(), 2U);
    const auto& first = *batches[0].AsDictionary();
    EXPECT_EQ(*first.Find("batchUuid")->AsString(), "u-1");
    EXPECT_EQ(Corvane::Core::Json::Serialize(*first.Find("records")),
              R"([{"eventData":{},"x":1,"vtrackEvent":"shop.open.2","eventNamespace":"shop","eventName":"open",)"
              R"("index":4}])");
    const auto& second = *batches[1].AsDictionary();
    // The client makes up this id, so it is read from the request; the reply must repeat it for
    // its results to be matched.
    const std::string newId = *second.Find("batchUuid")->AsString();
    const auto& records = *second.Find("records")->AsList();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(Corvane::Core::Json::Serialize(records[0]),
              R"({"eventData":{"a":1},"eventNamespace":"ns","eventName":"n","index":0})");
    // The record of a wrapped call names its track type here.
    EXPECT_EQ(*records[1].AsDictionary()->Find("vtrackEvent")->AsString(), "count");
    EXPECT_EQ(*records[1].AsDictionary()->Find("index")->AsInteger(), 1);

    // The first batch fails as a whole and lists no records. The second succeeds but reports index
    // 1 as failed and doesn't mention index 0.
    _web->Last().Reply(200, R"({"batches":2,"batchResults":[{"batchUuid":"u-1","httpCode":500,"errorCode":3,)"
                            R"("errorMsg":"down","records":[]},{"batchUuid":")" +
                                newId +
                                R"(","httpCode":200,"records":[{"index":1,"httpCode":200,"errorCode":7,)"
                                R"("errorMsg":"bad"}]}]})");
    const LogEventsOutcome outcome = Await(sent);
    // The request as a whole succeeds even though two of its events failed; failures are read for
    // each event.
    ASSERT_TRUE(outcome.IsSuccessful());
    const auto& results = outcome.SuccessValue().EventResults;
    ASSERT_EQ(results.size(), 3U);
    // Results follow the order in which the events were passed in. The batch error falls to its
    // only event with a final field of false, the unmentioned record counts as sent, and the error
    // reported for a single record carries true.
    EXPECT_EQ(results[0].ErrorValue(), (TrackEventError{3, "down", false}));
    EXPECT_TRUE(results[1].IsSuccessful());
    EXPECT_EQ(results[2].ErrorValue(), (TrackEventError{7, "bad", true}));

    const auto unreadable = direct->LogEvents(TrackEvents{loose});
    // Without the batches count and without any result the reply can't be read, so the whole
    // outcome fails instead of the single event, and it isn't marked for retry.
    _web->Last().Reply(200, R"({"batchResults":[]})");
    const LogEventsOutcome failed = Await(unreadable);
    ASSERT_FALSE(failed.IsSuccessful());
    EXPECT_FALSE(failed.ErrorValue().IsRetryable);
}

TEST_F(TrackServiceJsonTest, ABatchRequestPlacesItsCallsAndFailsThoseOfARefusedBatch)
{
    const auto direct = MakeDirect();
    SignIn(12);
    auto placed = JsonTrackCallFactory().Create(LevelCall{.Level = 2});
    placed->BatchUuid = "u-9";
    placed->BatchIndex = 7;
    // A call that has a batch id keeps it, even without an index; only calls without one are placed.
    auto unindexed = JsonTrackCallFactory().Create(LevelCall{.Level = 3});
    unindexed->BatchUuid = "u-9";
    auto loose = JsonTrackCallFactory().Create(CountCall{.Counter = "c"});
    loose->AddTag(TrackCallTag::HeartbeatStat);
    const auto sent = direct->LogBatch(TrackCalls{placed, unindexed, loose});
    // The placement is written into the caller's own call object, and it is there as soon as
    // LogBatch returns, before any reply.
    EXPECT_EQ(loose->BatchIndex, 0);
    ASSERT_FALSE(loose->BatchUuid.empty());
    EXPECT_EQ(unindexed->BatchUuid, "u-9");
    const VariantMap body = LastBody();
    const auto& batches = *body.Find("batches")->AsList();
    ASSERT_EQ(batches.size(), 2U);
    // Both calls with "u-9" share one batch; the loose call sits alone in the second.
    EXPECT_EQ(batches[0].AsDictionary()->Find("records")->AsList()->size(), 2U);
    const auto& record = *(*batches[1].AsDictionary()->Find("records")->AsList())[0].AsDictionary();
    EXPECT_EQ(*record.Find("vtrackEvent")->AsString(), "count");
    // The call set no phylum, yet a batch record has the member, unlike the body of a single call,
    // which leaves it out.
    EXPECT_TRUE(record.Contains("phylum"));
    // Announces two batches but describes only the refused one. Its error reaches both of its
    // calls, including the one without an index, while the call in the unlisted batch counts as
    // successful.
    _web->Last().Reply(200, R"({"batches":2,"batchResults":[{"batchUuid":"u-9","httpCode":500,"errorCode":4,)"
                            R"("errorMsg":"down","records":[]}]})");
    const LogBatchOutcome outcome = Await(sent);
    ASSERT_TRUE(outcome.IsSuccessful());
    const auto& results = outcome.SuccessValue().CallResults;
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results[0].ErrorValue().Code, 4);
    EXPECT_EQ(results[1].ErrorValue().Code, 4);
    EXPECT_TRUE(results[2].IsSuccessful());
}

TEST_F(TrackServiceJsonTest, SendKeysComeBackAsTextOrAsNone)
{
    const auto direct = MakeDirect();
    // Still signed out, so this fails without a scripted reply.
    EXPECT_FALSE(Await(direct->BuildSendKey(BuildSendKeyCall{.Channel = "mail"})).IsSuccessful());
    SignIn(12);
    const auto built = direct->BuildSendKey(BuildSendKeyCall{.Channel = "mail", .ToGameId = 3});
    // A send key request identifies the user by vyid, where a count call writes overrideSnid and
    // playerId.
    EXPECT_EQ(LastBodyText(), R"({"channel":"mail","toGameId":3,"vyid":"12","clientId":"3","appLoadId":"-77"})");
    // The key is the raw reply text, not a JSON string.
    _web->Last().Reply(200, "abc");
    EXPECT_EQ(Await(built).SuccessValue(), std::optional<std::string>("abc"));
    const auto flag = direct->RebuildSendKey(RebuildSendKeyCall{.SendKeyOld = "abc"});
    // The text "false" means there is no key. That is still a success, only with an empty value.
    _web->Last().Reply(200, "false");
    EXPECT_EQ(Await(flag).SuccessValue(), std::nullopt);
}

TEST_F(TrackServiceJsonTest, WithTheTestExceptionOnEveryOperationAnswersItsExceptionResultAndSendsNothing)
{
    const auto direct = MakeDirect();
    SignIn(12);
    direct->SetEnableServiceTestException(true);
    // The factories below make a new call or event each time, so no operation gets one that an
    // earlier operation has already placed in a batch.
    const auto call = [] { return JsonTrackCallFactory().Create(CountCall{.Counter = "c"}); };
    const auto event = [] { return std::make_shared<TrackEvent>("ns", "n", "", R"({"eventData":{}})", false); };
    const std::string thrown(TrackServiceJson::ExceptionThrown);
    EXPECT_EQ(Await(direct->LogCount(CountCall{.Counter = "c"})).ErrorInfo()->Message(), thrown);
    EXPECT_EQ(Await(direct->LogBatch(TrackCalls{call()})).ErrorInfo()->Message(), thrown);
    EXPECT_EQ(Await(direct->LogMulti(TrackCalls{call()})).ErrorInfo()->Message(), thrown);
    EXPECT_EQ(Await(direct->LogEvents(TrackEvents{event()})).ErrorInfo()->Message(), thrown);
    EXPECT_EQ(Await(direct->BuildSendKey(BuildSendKeyCall{.Channel = "mail"})).ErrorInfo()->Message(), thrown);
    EXPECT_EQ(Await(direct->GetAnalyticsFlow("app")).ErrorInfo()->Message(), thrown);
    // All six operations answered without touching the network.
    EXPECT_TRUE(_web->Requests.empty());

    // The switch works in both directions on the same client: once it is off, the next call is
    // sent normally.
    direct->SetEnableServiceTestException(false);
    const auto sent = direct->LogCount(CountCall{.Counter = "c"});
    ASSERT_EQ(_web->Requests.size(), 1U);
    _web->Last().Reply(200, "true");
    EXPECT_TRUE(Await(sent).IsSuccessful());
}

TEST(TrackSettingsTest, ABuilderFromBuiltSettingsBuildsTheSameValuesWithBatchedSettingsOfItsOwn)
{
    TrackSettings::Builder first;
    // The builder gets its batched settings explicitly, since the next line writes through the
    // pointer.
    first.BatchedTrackSettings = BatchedTrackSettings::Defaults();
    first.BatchedTrackSettings->MaxCallsSentBeforeFlood = 7;
    first.StoragePath = "lanes";
    first.AppVersion = "2.1";
    first.InitializeForServer = true;
    first.TrackHeartbeatIntervalSecs = 30;
    first.DravexEnvironment = DravexEnvironment::Development;
    const auto built = first.Build();
    ASSERT_TRUE(built);

    // Copying has to clone the nested batched settings. If only the pointer were shared, the
    // change on the next line would reach the settings already built.
    TrackSettings::Builder copy(*built);
    copy.BatchedTrackSettings->MaxBatchesSentBeforeFlood = 3;
    const auto rebuilt = copy.Build();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->StoragePath, "lanes");
    EXPECT_EQ(rebuilt->AppVersion, "2.1");
    EXPECT_TRUE(rebuilt->InitializeForServer);
    EXPECT_EQ(rebuilt->TrackHeartbeatIntervalSecs, 30);
    EXPECT_EQ(rebuilt->DravexEnvironment, DravexEnvironment::Development);
    // 7 came over from the first builder and 3 was set on the copy, so the clone keeps earlier
    // changes and accepts new ones.
    EXPECT_EQ(rebuilt->BatchedTrackSettings->MaxCallsSentBeforeFlood, 7);
    EXPECT_EQ(rebuilt->BatchedTrackSettings->MaxBatchesSentBeforeFlood, 3);
    // 100 is the default, which the first builder never changed.
    EXPECT_EQ(built->BatchedTrackSettings->MaxBatchesSentBeforeFlood, 100) << "the copied settings stay as built";
    // The default is 60, so the 30 found above really was carried over.
    EXPECT_EQ(TrackSettings::Builder().TrackHeartbeatIntervalSecs, 60);
}

} // namespace
