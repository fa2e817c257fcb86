/*
 * Passes experiment assignments, each a name, a variant and text variables, to the factory and
 * checks the typed values of the experiments that come back. One experiment is built directly to
 * try an empty variant. The variables mix usable and unusable text, to show which values take
 * effect and which fall back.
 */
#include "Core/Service/Optimization/ExperimentFactory.h"

#include "Core/Service/Optimization/AgeGateExperiment.h"
#include "Core/Service/Optimization/DravexContinuousPlay.h"
#include "Core/Service/Optimization/ExperimentAssignments.h"
#include "Core/Service/Optimization/MainLogoExperiment.h"
#include "Core/Service/Optimization/MarketingConsentExperiment.h"
#include "Core/Service/Optimization/RemoteLoggerConfigurationExperiment.h"
#include "Core/Service/Optimization/ThemeExperiment.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace ExperimentAssignments;

namespace {

TEST(ExperimentFactoryTest, TypedValuesFollowTheirRules)
{
    ExperimentFactory factory;
    // The factory returns a common base type, so each case casts the result to the type its name
    // should select. A wrong type would give a null pointer.
    const auto make = [&](std::string name, std::string variant, StringMap variables) {
        return factory.GetExperiment(Assigned(std::move(name), std::move(variant), std::move(variables)));
    };
    // Here the variant is empty, and the toggle stays off although its variable says "true".
    const MarketingConsentExperiment consent("qdr_marketing_consent_toggle_initial_config", "",
                                             Vars({{"toggle_prechecked", "true"}}));
    EXPECT_FALSE(consent.IsTogglePreChecked);
    const auto play = std::dynamic_pointer_cast<DravexContinuousPlay>(
        make("continuous_play_qdr", "A", Vars({{"isActive", "FALSE"}, {"type", "WatchAndPlay"}})));
    ASSERT_TRUE(play);
    // The type variable names WatchAndPlay, but isActive is "FALSE", so the type stays None.
    EXPECT_EQ(play->Type, DravexContinuousPlay::VariantType::None);
    const auto logo = std::dynamic_pointer_cast<MainLogoExperiment>(
        make("main_menu_logo_replacement_experiment_qdr", "A", Vars({{"LogoType", "mutluyillar"}})));
    EXPECT_EQ(logo->MainLogoType, HudMainLogoType::None);
    const auto levels = std::dynamic_pointer_cast<RemoteLoggerConfigurationExperiment>(
        make("quadrel_remote_logger_config", "A", Vars({{"login", "warn"}, {"socket", "loud"}})));
    // "loud" is no log level, so the socket entry is left out and only login remains.
    EXPECT_EQ(levels->LogLevels.size(), 1u);
    EXPECT_EQ(levels->LogLevels.at("login"), Kvr::RemoteLogging::RemoteLogLevel::Warn);
    const auto gate = std::dynamic_pointer_cast<AgeGateExperiment>(
        make("regional_age_gate", "v2",
             Vars({{"min_age", "13"}, {"show", "True"}, {"type", "range"}, {"ranges", "[[13,17],[18,null]]"}})));
    // Asserted because the lines below read through it.
    ASSERT_TRUE(gate->AgeGateData());
    EXPECT_EQ(gate->AgeGateData()->MinAge, 13);
    EXPECT_TRUE(gate->AgeGateData()->Show);
    // The open-ended range [18,null] counts like the closed [13,17], which makes two.
    EXPECT_EQ(gate->AgeGateData()->AgeRanges.size(), 2u);
    EXPECT_EQ(gate->AgeGateData()->DravexVariant, "v2");
    const auto theme = std::dynamic_pointer_cast<ThemeExperiment>(
        make("special_theme_experiment_qdr", "A", Vars({{"ThemeType", "winter"}})));
    EXPECT_EQ(theme->ThemeType, ThemeType::Winter);
}

} // namespace
