#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/IAdService.h"
#include "Core/Service/AgeGate/AgeGateService.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Legal/LegalProvidingController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vppa/VppaService.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

using Locator = IContextInitializer::Locator;

namespace {

/// The longest the sign-in waits for the ads SDK's start, whose consent run decides what the ad networks may do.
constexpr TimeSpan AdsConsentWaitLimit = TimeSpan::FromSeconds(10);

/// The consent part of the sign-in's waits: the ads SDK has started for this account (the web login handed it over)
/// with its consent run, or failed to. A start that never answers holds the sign-in no longer than the limit.
PrivacyGate::Wait AdsConsentWait(const std::shared_ptr<Locator>& common)
{
    return [locator = std::weak_ptr<Locator>(common)]() -> Task<bool> {
        const auto held = locator.lock();
        const auto ads = held ? held->Get<IAdService>() : nullptr;
        if (!ads)
            return Task<bool>::FromResult(true);
        return Runtime::WhenAny({ads->StartUpEnded(), Runtime::Delay(AdsConsentWaitLimit)}).Then([](std::size_t) {
            return true;
        });
    };
}

} // namespace

void CommonContextInitializer::RegisterPrivacy(const std::shared_ptr<Locator>& common)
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
                                                           .TosPp = common->Get<TosPpModel>(),
                                                           .FurtherWaits = {AdsConsentWait(common)}}));
}

} // namespace Quadrel::Core
