/*
 * Chooses the experiment class for an assignment by comparing its name with the known experiment
 * names. A failed assignment gives null, a known name gives a typed object, and any other name
 * gives a generic wrapper around the result. Callers receive each of these as ExperimentBase, so
 * they must check for null and then find out the concrete type.
 */
#include "Core/Service/Optimization/ExperimentFactory.h"

#include "Core/Service/Optimization/AgeGateExperiment.h"
#include "Core/Service/Optimization/CcpaExperiment.h"
#include "Core/Service/Optimization/DravexContinuousPlay.h"
#include "Core/Service/Optimization/ExperimentBase.h"
#include "Core/Service/Optimization/ExperimentName.h"
#include "Core/Service/Optimization/KestalPrivacyPolicyUpdateExperiment.h"
#include "Core/Service/Optimization/MainLogoExperiment.h"
#include "Core/Service/Optimization/MarketingConsentExperiment.h"
#include "Core/Service/Optimization/MellicCollectEmailDisabledCountriesExperiment.h"
#include "Core/Service/Optimization/NonImplementedExperiment.h"
#include "Core/Service/Optimization/RemoteLoggerConfigurationExperiment.h"
#include "Core/Service/Optimization/ThemeExperiment.h"
#include "Core/Service/Optimization/VedozoExperiment.h"
#include "Core/Service/Optimization/VppaExperiment.h"
#include "Core/Service/Optimization/WatchAdPopupExperiment.h"

namespace Quadrel::Core {

std::shared_ptr<ExperimentBase>
ExperimentFactory::GetExperiment(const Corvane::Services::DravexAssignmentResult& result)
{
    // Checked before the name or variables are read, so a failed assignment does not turn into an
    // experiment filled with default values.
    if (!result.IsSuccessful())
        return nullptr;
    const std::string& name = result.Experiment();
    const std::string& variant = result.Variant();
    const Variables& variables = result.Variables();
    // Names are compared by content with letter case included, so "CCPA_All_Games" would match no
    // branch and reach the last return.
    if (name == ExperimentName::Ccpa)
        return New<CcpaExperiment>(name, variant);
    if (name == ExperimentName::RegionalAgeGate)
        return New<AgeGateExperiment>(name, variant, variables);
    if (name == ExperimentName::MarketingConsentToggleInitialConfig)
        return New<MarketingConsentExperiment>(name, variant, variables);
    if (name == ExperimentName::MellicCollectEmailsDisabledCountries)
        return New<MellicCollectEmailDisabledCountriesExperiment>(name, variant, variables);
    if (name == ExperimentName::WatchAdPopup)
        return New<WatchAdPopupExperiment>(name, variant, variables);
    if (name == ExperimentName::Vedozo)
        return New<VedozoExperiment>(name, variant, variables);
    if (name == ExperimentName::RemoteLoggerConfig)
        return New<RemoteLoggerConfigurationExperiment>(name, variant, variables);
    if (name == ExperimentName::MainLogo)
        return New<MainLogoExperiment>(name, variant, variables);
    if (name == ExperimentName::PrivacyPolicyUpdate)
        return New<KestalPrivacyPolicyUpdateExperiment>(name, variant, variables);
    if (name == ExperimentName::SpecialTheme)
        return New<ThemeExperiment>(name, variant, variables);
    if (name == ExperimentName::VppaDialog)
        return New<VppaExperiment>(name, variant, variables);
    if (name == ExperimentName::ContinuousPlay)
        return New<DravexContinuousPlay>(name, variant, variables);
    // Reached by a successful assignment whose name has no branch above. The wrapper's constructor
    // takes its argument by value, so it keeps its own copy of the result. A new experiment class
    // needs a branch before this line, or its assignments end up here.
    return New<NonImplementedExperiment>(result);
}

} // namespace Quadrel::Core
