/*
 * Runs an OptimizationService against a scripted assignment backend, in-memory preferences and a
 * plain account model, so a test decides when and how a request ends. Init sends a query that the
 * fake keeps; the test reads it, settles the shared reply and lets the loop run, then asks the
 * service for experiments by type or by name. Preferences and the account id have to be in place
 * before Init, because the query is built from them at that moment.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Optimization/CcpaExperiment.h"
#include "Core/Service/Optimization/ExperimentAssignments.h"
#include "Core/Service/Optimization/NonImplementedExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/ThemeExperiment.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using Corvane::Services::AssignmentsResult;
using Corvane::Services::DravexAssignmentResult;
using Corvane::Services::StringMap;
using namespace ExperimentAssignments;

namespace {

// Queries are kept in call order, and every call returns the task of one completion source, so two
// requests within a test share one outcome.
class ScriptedDravex final : public Corvane::Services::DravexServiceBase
{
public:
    Task<AssignmentsResult> Assignments(Corvane::Services::DravexAssignmentsQuery query) override
    {
        Queries.push_back(std::move(query));
        return Reply.GetTask();
    }
    Task<Corvane::Services::LogEventsResult> LogEvents(std::vector<std::optional<Corvane::Services::DravexEvent>>,
                                                       std::optional<Corvane::Services::Vyid>,
                                                       Corvane::Services::DravexEnvironment,
                                                       std::optional<std::string>) override
    {
        // Ends canceled at once, so a caller waiting on event logging is not left pending.
        return Task<Corvane::Services::LogEventsResult>::Canceled();
    }

    std::vector<Corvane::Services::DravexAssignmentsQuery> Queries;
    TaskCompletionSource<AssignmentsResult> Reply;
};

class OptimizationServiceTest : public LoopTest
{
protected:
    // Settling the reply alone is not enough: Step gives the loop a turn, so what waits on the
    // task runs before the checks.
    void Answer(AssignmentsResult::Map assignments)
    {
        _dravex->Reply.SetResult(AssignmentsResult(std::move(assignments)));
        Step();
    }

    std::shared_ptr<ScriptedDravex> _dravex = New<ScriptedDravex>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    // Declared after the three objects it is built from, as members are initialised in declaration
    // order.
    std::shared_ptr<OptimizationService> _service = New<OptimizationService>(_dravex, _prefs, _corvane, "1.0.0");
};

TEST_F(OptimizationServiceTest, ARequestAsksForEveryExperimentAndTypesTheAnswers)
{
    int ready = 0;
    _service->OnExperimentsReady().AddForEventLifetime([&] { ++ready; });
    _service->AddAdditionalExperiments(std::vector<std::string>{"server_named"});
    const Task<bool> done = _service->Init();
    ASSERT_EQ(_dravex->Queries.size(), 1u);
    // The reference holds only while no further request is made: another push into Queries may
    // move the elements.
    const auto& query = _dravex->Queries[0];
    // Twelve names come from the service itself and the added one goes last, so a new built-in
    // experiment changes this number.
    EXPECT_EQ(query.Experiments.size(), 13u);
    EXPECT_EQ(query.Experiments.back(), "server_named");
    EXPECT_TRUE(query.IncludeGamewideExperiments);
    EXPECT_EQ(query.MaxRetries, 0);
    EXPECT_FALSE(_service->AreExperimentsReady());
    Answer(
        {{"ccpa_all_games", Assigned("ccpa_all_games", "OptedOut")}, {"server_named", Assigned("server_named", "B")}});
    EXPECT_TRUE(Await(done));
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(_service->GetExperiment<CcpaExperiment>());
    EXPECT_EQ(_service->GetExperiment<CcpaExperiment>()->Variant(), "OptedOut");
    // The reply held no assignment for these two types, and the typed lookup then comes back
    // empty.
    EXPECT_FALSE(_service->GetExperiment<ThemeExperiment>());
    EXPECT_FALSE(_service->GetExperiment<NonImplementedExperiment>());
    ASSERT_TRUE(_service->GetExperimentByName("server_named"));
    EXPECT_EQ(_service->GetExperimentByName("server_named")->Variant(), "B");
}

TEST_F(OptimizationServiceTest, AFailedRequestLeavesNoExperimentsButStillEndsReady)
{
    const Task<bool> done = _service->Init();
    // Set directly, as Answer builds its result from a map of assignments and this one carries an
    // error.
    _dravex->Reply.SetResult(
        AssignmentsResult(std::make_shared<const Corvane::Core::ErrorInfo<Corvane::Services::DravexServiceError>>(
            Corvane::Services::DravexServiceError::ClientTimeout, std::string("late"), nullptr, nullptr)));
    EXPECT_FALSE(Await(done));
    // Ready means that the request has ended, not that it worked: Init yields false here and the
    // flag is still true.
    EXPECT_TRUE(_service->AreExperimentsReady());
    EXPECT_FALSE(_service->GetExperiment<CcpaExperiment>());
}

TEST_F(OptimizationServiceTest, TheAgeGateAnswersTravelWithTheRequest)
{
    _corvane->Vyid = 9;
    // The keys begin with the account's Vyid, here 9, so a changed id reads other entries.
    _prefs->SetLong("9_AttributesLastCollectedTimestampPrefsKey", 1700);
    _prefs->SetString("9_AttributesMinDOBPrefsKey", "2001");
    // The query is recorded before Init returns, so the task can be dropped and the reply left
    // open.
    _service->Init();
    const auto& attributes = *_dravex->Queries.back().Attributes;
    // The stored 2001 is held back as an empty value until the age gate flag is 1, while the
    // collection time is sent either way.
    EXPECT_EQ(*attributes.Find("request.custom.min_DOB"), "");
    EXPECT_EQ(*attributes.Find("request.custom.collected_ts"), "1700");
    EXPECT_FALSE(attributes.Contains("request.custom.vppa_accept_ts"));
    EXPECT_EQ(*attributes.Find("request.client.appversion"), "1.0.0");
    _prefs->SetInt("9_AgeGateTosPpPrefsKey", 1);
    _service->Init();
    // Read afresh from the last query, since the second push may have moved the one that
    // attributes refers to.
    EXPECT_EQ(*_dravex->Queries.back().Attributes->Find("request.custom.min_DOB"), "2001");
}

} // namespace
