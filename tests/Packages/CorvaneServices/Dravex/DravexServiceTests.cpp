#include "Packages/CorvaneServices/Common/ErrorCodeNames.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProvider.h"
#include "Packages/CorvaneServices/Dravex/DravexService.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

using namespace Corvane::Services;
using Corvane::Core::Json;
using Corvane::Core::WebHeaders;
using Corvane::Core::WebMethod;

namespace {

class DravexServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    Task<AssignmentsResult> Ask(std::vector<std::string> experiments, int maxRetries = 0,
                                std::optional<Vyid> user = std::nullopt)
    {
        DravexAssignmentsQuery query;
        query.Experiments = std::move(experiments);
        query.MaxRetries = maxRetries;
        query.User = user;
        return _dravex->Assignments(std::move(query));
    }

    std::shared_ptr<DravexService> _dravex = New<DravexService>(_client, _client->Settings(), nullptr);
};

TEST_F(DravexServiceTest, WaitsForASignInAndSendsTheNamedExperiments)
{
    auto result = Ask({"a", "", "b"});
    EXPECT_TRUE(_web->Requests.empty());
    SignIn(31);
    ASSERT_EQ(_web->Requests.size(), 1U);
    EXPECT_EQ(_web->Last().Url(), "https://api.example/optimize/v3/assignments");
    EXPECT_EQ(Json::Serialize(LastBody()),
              R"({"appId":"app-7","clientId":0,"debug":false,"vyid":"31",)"
              R"("assignments":[{"experiment":"a"},{"experiment":"b"}],"environment":"production",)"
              R"("includeGamewideExperiments":false,"attributes":null})");
    _web->Last().Reply(200, R"({"data":[{"experiment":"a","variant":"v1","variables":{"n":3,"s":"x","z":null}},)"
                            R"({"experiment":"b","variant":"v2","eventPayload":""},)"
                            R"({"experiment":"c","variant":""},)"
                            R"({"experiment":"d","error":{"code":"EXPERIMENT_DOES_NOT_EXIST","message":"x"}},)"
                            R"({"experiment":"e","error":{"code":"NO_SUCH_THING","message":"y"}}]})");
    const AssignmentsResult& answer = result.Result();
    ASSERT_TRUE(answer.IsSuccessful());
    const auto& assignments = *answer.Assignments();
    EXPECT_EQ(assignments.at("a").Variables().ValueOr("n", ""), "3");
    EXPECT_FALSE(assignments.at("a").Variables().Contains("z"));
    EXPECT_TRUE(assignments.at("b").IsSuccessful());
    EXPECT_TRUE(assignments.at("b").Variables().empty());
    EXPECT_FALSE(assignments.at("b").Payload());
    EXPECT_EQ(assignments.at("c").ErrorValue(), AssignmentError::Unknown);
    EXPECT_EQ(assignments.at("d").ErrorValue(), AssignmentError::ExperimentDoesNotExist);
    EXPECT_EQ(assignments.at("d").ErrorInfo()->Message(), "x");
    EXPECT_EQ(assignments.at("e").ErrorInfo()->Message(), "Exception parsing error code.");
}

TEST_F(DravexServiceTest, RepeatsOnlyTimedOutRequestsWithGrowingWaits)
{
    auto client = ServiceClient::Create(_web, MakeSettings(TimeSpan::FromSeconds(1)), nullptr);
    auto dravex = New<DravexService>(client, client->Settings(), nullptr);
    client->SetInternalAuth();
    DravexAssignmentsQuery query{.Experiments = {"a"}, .User = Vyid(4), .MaxRetries = 2};
    auto result = dravex->Assignments(query);
    AdvanceSeconds(1.1);
    EXPECT_EQ(_web->Requests.size(), 1U);
    AdvanceSeconds(2);
    EXPECT_EQ(_web->Requests.size(), 2U);
    AdvanceSeconds(1 + 3.6);
    EXPECT_EQ(_web->Requests.size(), 2U);
    AdvanceSeconds(0.5);
    ASSERT_EQ(_web->Requests.size(), 3U);
    _web->Last().Reply(200, R"({"data":[]})");
    EXPECT_TRUE(Await(result).IsSuccessful());

    auto once = dravex->Assignments({.Experiments = {"a"}, .User = Vyid(4)});
    AdvanceSeconds(1.1);
    EXPECT_EQ(Await(once).ErrorInfo()->Message(), "No response.");
    EXPECT_EQ(once.Result().ErrorValue(), DravexServiceError::ImplementationError);

    auto refused = dravex->Assignments(query);
    _web->Last().Reply(400, "{}", WebHeaders{{"ERROR-CATEGORY", "INVALID_PAYLOAD_ASSIGN_MULTI"}});
    AdvanceSeconds(30);
    EXPECT_EQ(Await(refused).ErrorValue(), DravexServiceError::InvalidPayloadAssignMulti);
    EXPECT_EQ(_web->Requests.size(), 5U);
}

TEST_F(DravexServiceTest, RefusesAUserThatTheSignInDoesNotAllow)
{
    SignIn();
    auto refused = Ask({"a"}, 0, Vyid(5));
    EXPECT_EQ(refused.Result().ErrorValue(), DravexServiceError::InternalError);
    EXPECT_TRUE(_web->Requests.empty());

    auto failed = Ask({"a"});
    _web->Last().Reply(200, R"({"error":{"code":"PATH_NOT_FOUND","message":"m"}})");
    EXPECT_EQ(failed.Result().ErrorValue(), DravexServiceError::PathNotFound);
    EXPECT_EQ(failed.Result().ErrorInfo()->Message(), "m");

    auto malformed = Ask({"a"});
    _web->Last().Reply(200, R"({"data":[{"variant":"v"}]})");
    EXPECT_EQ(malformed.Result().ErrorInfo()->Message(), "Unexpected response.");
}

TEST_F(DravexServiceTest, LogsEventsAndReadsEachOutcome)
{
    SignIn();
    auto logged = _dravex->LogEvents({DravexEvent("a", DravexEventType::Result, "p", {{"k", "v"}}), std::nullopt},
                                     std::nullopt, DravexEnvironment::Staging, "1.2.3.4");
    EXPECT_EQ(Json::Serialize(LastBody()),
              R"({"appId":"app-7","clientId":0,"debug":false,"vyid":"12","environment":"staging",)"
              R"("events":[{"experiment":"a","type":"result","eventPayload":"p","attributes":{"k":"v"}}],)"
              R"("client-ip":"1.2.3.4"})");
    _web->Last().Reply(200, R"({"data":[{"experiment":"a","success":false,"error":"INVALID_TRACKING_ID"},)"
                            R"({"experiment":"b","success":true}]})");
    const auto& events = *logged.Result().LoggedEvents();
    EXPECT_EQ(events.at("a").ErrorValue(), LogEventError::InvalidTrackingId);
    EXPECT_TRUE(events.at("b").IsSuccessful());
}

TEST_F(DravexServiceTest, AProviderSharesAFetchAndFetchesAgainOnlyAfterAFailedRequest)
{
    SignIn();
    auto provider = New<DravexRemoteConfigProvider>(_dravex, "exp", std::nullopt, DravexEnvironment::Production, 0);
    auto first = provider->GetConfigAsync();
    auto second = provider->GetConfigAsync();
    ASSERT_EQ(_web->Requests.size(), 1U);
    _web->Last().Reply(500, "");
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());

    auto third = provider->GetConfigAsync();
    ASSERT_EQ(_web->Requests.size(), 2U);
    _web->Last().Reply(200, R"({"data":[{"experiment":"exp","variant":"v","variables":{"k":"1"}}]})");
    ASSERT_TRUE(third.Result());
    EXPECT_EQ(third.Result()->ValueOr("k", ""), "1");
    static_cast<void>(provider->GetConfigAsync());
    EXPECT_EQ(_web->Requests.size(), 2U);

    // An answer without the experiment, or with nothing at all, says that there is none for this player: it stands.
    for (const char* answer : {R"({"data":[]})", R"({"data":[{"experiment":"other","variant":"v"}]})"}) {
        auto fresh = New<DravexRemoteConfigProvider>(_dravex, "exp", std::nullopt, DravexEnvironment::Production, 0);
        const std::size_t before = _web->Requests.size();
        auto none = fresh->GetConfigAsync();
        ASSERT_EQ(_web->Requests.size(), before + 1);
        _web->Last().Reply(200, answer);
        EXPECT_FALSE(none.Result()) << answer;
        for (int again = 0; again < 3; ++again)
            EXPECT_FALSE(fresh->GetConfigAsync().Result()) << answer;
        EXPECT_EQ(_web->Requests.size(), before + 1) << answer;
    }
}

TEST(DravexErrorTableTest, LongerCodesComeBeforeTheirPrefixes)
{
    const auto service = New<DravexService>(nullptr, nullptr, nullptr);
    EXPECT_TRUE(service->ErrorTable().empty());
    EXPECT_EQ(WireCode(DravexServiceError::LookupErrorClientidGroups), "LOOKUP_ERROR_CLIENTID_GROUPS");
    EXPECT_EQ(ParseWireCode<DravexServiceError>("VYID_NOT_FOUND"), DravexServiceError::VyidNotFound);
}

} // namespace
