#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/AgeGate/AgeGateService.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Legal/LegalProvidingController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vppa/VppaService.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {

void RegisterPrivacy(const std::shared_ptr<Locator>& common)
{
    const auto experiments = common->Get<OptimizationServiceBase>();
    const auto corvane = common->Get<CorvaneModel>();
    const auto legal = New<LegalProvidingController>(LegalProvidingController::Dependencies{
        .PinCache =
            [provider = Handle<ICorvanePackageProvider>(common->Get<ICorvanePackageProvider>())] {
                const auto held = provider.Lock();
                return held ? held->CompliancePinCache() : nullptr;
            },
        .Corvane = corvane,
        .Experiments = experiments});
    common->Add<ILegalDataProvider>(legal);
    const auto vppa = New<VppaService>(experiments, common->Get<IPrefs>(), corvane, common->Get<ITrackService>());
    common->Add<IVppaService>(vppa);
    const auto ageGate = New<AgeGateService>(AgeGateService::Dependencies{
        .Experiments = experiments,
        .Prefs = common->Get<IPrefs>(),
        .Corvane = corvane,
        .Tracking = common->Get<ITrackService>(),
        .Timers = [locator = std::weak_ptr<Locator>(common)]() -> std::shared_ptr<ITimerManager> {
            const auto held = locator.lock();
            return held ? held->Get<ITimerManager>() : nullptr;
        }});
    common->Add<IAgeGateService>(ageGate);
    common->Add(New<PrivacyGate>(PrivacyGate::Dependencies{.Experiments = experiments,
                                                           .Vppa = vppa,
                                                           .AgeGate = ageGate,
                                                           .Legal = legal,
                                                           .TosPp = common->Get<TosPpModel>()}));
}

} // namespace Quadrel::Core::Registrations
