/*
 * Registers the optimization service and, whenever its experiments are ready, passes the results
 * on to the theme service and TosPpModel. Both receivers are looked up during registration, so
 * they have to be in the locator before this runs.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/BuildInfo.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/Optimization/KestalPrivacyPolicyUpdateExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/ThemeExperiment.h"
#include "Core/Service/Theme/ThemeService.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {

void RegisterExperiments(const std::shared_ptr<Locator>& common)
{
    const auto experiments =
        New<OptimizationService>(common->Get<ICorvanePackageProvider>()->DravexService(), common->Get<IPrefs>(),
                                 common->Get<CorvaneModel>(), BuildInfo::Version());
    common->Add<OptimizationServiceBase>(experiments);
    // The features that follow an experiment take its value, or their default without one, after every request.
    experiments->OnExperimentsReady().AddForEventLifetime(
        experiments.get(), [weak = Handle<OptimizationServiceBase>(experiments),
                            theme = Handle<IThemeService>(common->Get<IThemeService>()),
                            tosPp = Handle<TosPpModel>(common->Get<TosPpModel>())] {
            // The handler is stored in an event of the service it reads from, so it holds a
            // handle; a shared pointer would let the service keep itself alive.
            const auto service = weak.Lock();
            if (!service)
                return;
            // The experiment call is made on the concrete ThemeService, so a theme service of
            // another type, or one that is gone, is skipped and TosPpModel is still updated.
            if (const auto themes = As<ThemeService>(theme.Lock())) {
                const auto experiment = service->GetExperiment<ThemeExperiment>();
                themes->OnExperimentsReady(experiment ? std::optional(experiment->ThemeType) : std::nullopt);
            }
            if (const auto model = tosPp.Lock()) {
                const auto experiment = service->GetExperiment<KestalPrivacyPolicyUpdateExperiment>();
                // Without the experiment the model gets nullopt and false. An inactive experiment
                // still hands over its variant, with false beside it.
                model->SetExperiment(experiment ? std::optional<std::string_view>(experiment->Variant()) : std::nullopt,
                                     experiment && experiment->IsActive);
            }
        });
}

} // namespace Quadrel::Core::Registrations
