#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Optimization/AgeGateExperiment.h"
#include "Core/Service/Optimization/CcpaExperiment.h"
#include "Core/Service/Optimization/DravexContinuousPlay.h"
#include "Core/Service/Optimization/ExperimentFactory.h"
#include "Core/Service/Optimization/MainLogoExperiment.h"
#include "Core/Service/Optimization/MarketingConsentExperiment.h"
#include "Core/Service/Optimization/NonImplementedExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/RemoteLoggerConfigurationExperiment.h"
#include "Core/Service/Optimization/ThemeExperiment.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using Corvane::Services::AssignmentsResult;
using Corvane::Services::DravexAssignmentResult;
using Corvane::Services::StringMap;

namespace {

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
        return Task<Corvane::Services::LogEventsResult>::Canceled();
    }

    std::vector<Corvane::Services::DravexAssignmentsQuery> Queries;
    TaskCompletionSource<AssignmentsResult> Reply;
};

DravexAssignmentResult Assigned(std::string name, std::string variant, StringMap variables = {})
{
    return DravexAssignmentResult(std::move(name), std::move(variant), std::move(variables), std::nullopt);
}

StringMap Vars(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    StringMap map;
    for (const auto& [key, value] : entries)
        map.Set(key, value);
    return map;
}

class OptimizationServiceTest : public LoopTest
{
protected:
    void Answer(AssignmentsResult::Map assignments)
    {
        _dravex->Reply.SetResult(AssignmentsResult(std::move(assignments)));
        Step();
    }

    std::shared_ptr<ScriptedDravex> _dravex = New<ScriptedDravex>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<CorvaneModel> _corvane = New<CorvaneModel>();
    std::shared_ptr<OptimizationService> _service = New<OptimizationService>(_dravex, _prefs, _corvane, "1.0.0");
};

TEST_F(OptimizationServiceTest, ARequestAsksForEveryExperimentAndTypesTheAnswers)
{
    int ready = 0;
    _service->OnExperimentsReady().Add([&] { ++ready; });
    _service->AddAdditionalExperiments(std::vector<std::string>{"server_named"});
    const Task<bool> done = _service->Init();
    ASSERT_EQ(_dravex->Queries.size(), 1u);
    const auto& query = _dravex->Queries[0];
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
    EXPECT_FALSE(_service->GetExperiment<ThemeExperiment>());
    EXPECT_FALSE(_service->GetExperiment<NonImplementedExperiment>());
    ASSERT_TRUE(_service->GetExperimentByName("server_named"));
    EXPECT_EQ(_service->GetExperimentByName("server_named")->Variant(), "B");
}

TEST_F(OptimizationServiceTest, AFailedRequestLeavesNoExperimentsButStillEndsReady)
{
    const Task<bool> done = _service->Init();
    _dravex->Reply.SetResult(
        AssignmentsResult(std::make_shared<const Corvane::Core::ErrorInfo<Corvane::Services::DravexServiceError>>(
            Corvane::Services::DravexServiceError::ClientTimeout, std::string("late"), nullptr, nullptr)));
    EXPECT_FALSE(Await(done));
    EXPECT_TRUE(_service->AreExperimentsReady());
    EXPECT_FALSE(_service->GetExperiment<CcpaExperiment>());
}

TEST_F(OptimizationServiceTest, TheAgeGateAnswersTravelWithTheRequest)
{
    _corvane->Vyid = 9;
    _prefs->SetLong("9_AttributesLastCollectedTimestampPrefsKey", 1700);
    _prefs->SetString("9_AttributesMinDOBPrefsKey", "2001");
    _service->Init();
    const auto& attributes = *_dravex->Queries.back().Attributes;
    EXPECT_EQ(*attributes.Find("request.custom.min_DOB"), "");
    EXPECT_EQ(*attributes.Find("request.custom.collected_ts"), "1700");
    EXPECT_FALSE(attributes.Contains("request.custom.vppa_accept_ts"));
    EXPECT_EQ(*attributes.Find("request.client.appversion"), "1.0.0");
    _prefs->SetInt("9_AgeGateTosPpPrefsKey", 1);
    _service->Init();
    EXPECT_EQ(*_dravex->Queries.back().Attributes->Find("request.custom.min_DOB"), "2001");
}

TEST(ExperimentFactoryTest, TypedValuesFollowTheirRules)
{
    ExperimentFactory factory;
    const auto make = [&](std::string name, std::string variant, StringMap variables) {
        return factory.GetExperiment(Assigned(std::move(name), std::move(variant), std::move(variables)));
    };
    const MarketingConsentExperiment consent("qdr_marketing_consent_toggle_initial_config", "",
                                             Vars({{"toggle_prechecked", "true"}}));
    EXPECT_FALSE(consent.IsTogglePreChecked);
    const auto play = std::dynamic_pointer_cast<DravexContinuousPlay>(
        make("continuous_play_qdr", "A", Vars({{"isActive", "FALSE"}, {"type", "WatchAndPlay"}})));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->Type, DravexContinuousPlay::VariantType::None);
    const auto logo = std::dynamic_pointer_cast<MainLogoExperiment>(
        make("main_menu_logo_replacement_experiment_qdr", "A", Vars({{"LogoType", "mutluyillar"}})));
    EXPECT_EQ(logo->MainLogoType, HudMainLogoType::None);
    const auto levels = std::dynamic_pointer_cast<RemoteLoggerConfigurationExperiment>(
        make("quadrel_remote_logger_config", "A", Vars({{"login", "warn"}, {"socket", "loud"}})));
    EXPECT_EQ(levels->LogLevels.size(), 1u);
    EXPECT_EQ(levels->LogLevels.at("login"), Kvr::RemoteLogging::RemoteLogLevel::Warn);
    const auto gate = std::dynamic_pointer_cast<AgeGateExperiment>(
        make("regional_age_gate", "v2",
             Vars({{"min_age", "13"}, {"show", "True"}, {"type", "range"}, {"ranges", "[[13,17],[18,null]]"}})));
    ASSERT_TRUE(gate->AgeGateData());
    EXPECT_EQ(gate->AgeGateData()->MinAge, 13);
    EXPECT_TRUE(gate->AgeGateData()->Show);
    EXPECT_EQ(gate->AgeGateData()->AgeRanges.size(), 2u);
    EXPECT_EQ(gate->AgeGateData()->DravexVariant, "v2");
    const auto theme = std::dynamic_pointer_cast<ThemeExperiment>(
        make("special_theme_experiment_qdr", "A", Vars({{"ThemeType", "winter"}})));
    EXPECT_EQ(theme->ThemeType, ThemeType::Winter);
}

} // namespace
