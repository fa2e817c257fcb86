/*
 * Builds the services for signing in with an e-mail address and for linking one to an account.
 * MellicService comes first and messaging before linking, because the later services take them as
 * finished objects. The login and linking objects are each registered under a service and an
 * analytics interface, so both lookups lead to the same state. The linking flow itself starts
 * later, when the experiments are ready.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Web/WebService.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/LinkingEmail/LinkingEmailService.h"
#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Service/Messaging/MessagingService.h"
#include "Core/Service/Optimization/MellicCollectEmailDisabledCountriesExperiment.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Registrations {

void RegisterEmailSignIn(Locator& common)
{
    const auto corvane = common.Get<ICorvanePackageProvider>();
    const auto settingsModel = common.Get<SettingsModel>();
    // The base address is fixed here with its trailing slashes cut off, so a setting that ends in
    // "/api//" is used as "/api". The app id and the language are callables, so a language changed
    // during the run is seen at the next call.
    const auto mellic = New<MellicService>(
        corvane->WebClient(), common.Get<CorvaneModel>(),
        MellicService::Options{
            .BaseUrl = WithoutTrailingSlash(Platform::Get<Platform::Settings>().GetString("CorvaneServiceUrl")),
            .LoginAppId = [corvane] { return corvane->AppId(); },
            .Locale = [settingsModel] { return settingsModel->LanguageCode(); }});
    common.Add<IMellicService>(mellic);

    const auto loginWithEmail = New<LoginWithEmailService>(common.Get<IWebService>(), mellic,
                                                           common.Get<ITrackService>(), common.Get<UserModel>());
    common.Add<ILoginWithEmailService>(loginWithEmail);
    common.Add<ILoginWithEmailAnalytics>(loginWithEmail);

    // The e-mail linking of social-network accounts, with the marketing consent of the linked address.
    const auto messaging = New<MessagingService>(corvane->MessagingService());
    common.Add<IMessagingService>(messaging);
    const auto linking = New<LinkingEmailService>(LinkingEmailService::Dependencies{
        .Web = common.Get<IWebService>(),
        .Prefs = common.Get<IPrefs>(),
        .Mellic = mellic,
        .Messaging = messaging,
        .Tracking = common.Get<ITrackService>(),
        .User = common.Get<UserModel>(),
    });
    common.Add<ILinkingEmailService>(linking);
    common.Add<ILinkingEmailAnalytics>(linking);
    // Each sign-in's experiments start the linking flow, which stays off in the countries its experiment names.
    if (const auto experiments = common.Get<OptimizationServiceBase>())
        experiments->OnExperimentsReady().AddForEventLifetime(
            linking.get(),
            [weak = Handle<LinkingEmailService>(linking), source = Handle<OptimizationServiceBase>(experiments)] {
                // Both objects are locked for the length of the handler, and if either is gone the
                // event is ignored.
                const auto service = weak.Lock();
                const auto optimization = source.Lock();
                if (!service || !optimization)
                    return;
                const auto experiment = optimization->GetExperiment<MellicCollectEmailDisabledCountriesExperiment>();
                // A missing experiment is passed as nullopt and not as false, which keeps "no
                // experiment" apart from "experiment present and not disabled". The handler does
                // not wait for the started work to finish.
                service->OnExperimentsReady(experiment ? std::optional(experiment->IsDisabled) : std::nullopt).Forget();
            });
}

} // namespace Quadrel::Core::Registrations
