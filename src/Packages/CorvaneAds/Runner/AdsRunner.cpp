/*
 * Starts the native SDK and, when its mediator reports back, leads on to consent management. Start
 * prepares context and options, creates the message receiver and then calls the bridge; the base
 * class turns the SDK's callbacks into calls on this runner. The mediator callback fetches an auth
 * session, and its token goes into the shared consent parameters before a consent run begins. The
 * same fetch is registered for player id changes, in shared state that can outlive the runner.
 */
#include "Packages/CorvaneAds/Runner/AdsRunner.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Context/NativeAdClientConfigOptions.h"
#include "Packages/CorvaneAds/Context/NativeZuvaContext.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Console.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"

namespace Corvane::Ads {

AdsRunner::AdsRunner()
{
    // The base forwards memory settings and the app load id to the SDK only while this says
    // Native.
    AdsRunnerShared::Current().RunnerImplementation = Implementation::Native;
    ConsentManager::Instance()->SetImplementation(Implementation::Native);
    NativeInterface::Initialize();
    // Start casts the options' implementation to the type this factory makes, and passes a zero
    // handle when the cast fails.
    AdClientConfigOptions::SetNativeFactory(
        [](const AdClientConfigOptions& source) { return std::make_shared<NativeAdClientConfigOptions>(source); });
}

bool AdsRunner::Started()
{
    _started = NativeInterface::StartedAdsRunner();
    return _started;
}

bool AdsRunner::Paused()
{
    return NativeInterface::PausedAdsRunner();
}

void AdsRunner::PrepareStart(std::shared_ptr<ZuvaContext> zuvaContext,
                             const std::shared_ptr<AdClientConfigOptions>& options)
{
    const auto mediator = AdsRunnerShared::Current().DefaultMediatorType;
    // Both enums must keep equal numbers, as the value crosses between them through int.
    // SetDefaultMediator stores the same value again, but also sends its name to the SDK.
    SetDefaultMediator(static_cast<ZuvaConstants::Mediator>(static_cast<int>(mediator)));
    _zuvaContext = zuvaContext ? std::move(zuvaContext) : New<ZuvaContext>();
    _zuvaContext->SetImplementation(Implementation::Native);
    if (options)
        options->SetImplementation(Implementation::Native);
    _zuvaContext->GetUserContext()->AddCustomTargetingParameter(
        {std::string(NovumSDKVersionKey), std::string(ZuvaConstants::NOVUM_SDK_VERSION)});
}

void AdsRunner::Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
                      std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion)
{
    PrepareStart(std::move(zuvaContext), options);
    // PrepareStart has taken over the argument and replaced a null one, so only the member may be
    // used from here on.
    UpdateShouldCallSetUserConsentFalse(*_zuvaContext);
    // Created before the SDK starts, so that callbacks raised during the start have a receiver.
    NativeMessageReceiver::Create(*this);
    const auto* twin = dynamic_cast<NativeZuvaContext*>(_zuvaContext->RawImplementation());
    const auto* nativeOptions =
        options ? dynamic_cast<NativeAdClientConfigOptions*>(options->RawImplementation().get()) : nullptr;
    NativeInterface::StartAdsRunner(twin ? twin->Handle() : NativeHandle::Zero(), appId, clientId,
                                    nativeOptions ? nativeOptions->Handle() : NativeHandle::Zero(), appVersion,
                                    std::nullopt, false, false);
    Console::Log("ZUVA SDK version: " + NativeInterface::Version().value_or(""));
}

void AdsRunner::OnMediatorSdkInitializationFinished()
{
    // The action sits in shared state and may be called after this runner is gone; the handle
    // shows that, where a captured `this` would dangle.
    const Handle<AdsRunner> self(this);
    AdsRunnerShared::Current().OnPlayerIdChangeAction = [self](const std::shared_ptr<UserContext>& userContext) {
        if (!self)
            return;
        self->RetrieveAuthSession(
            [userContext](const std::string& token) { InitiateConsentManagementAction(token, userContext); },
            &WarningMessageAction, false);
    };
    UpdateConsentManagementStorage();
    Core::VariantMap attributes;
    attributes.Set(std::string(EventKeys::SDK_MEDIATOR), std::string(NOT_AVAILABLE));
    attributes.Set(std::string(EventKeys::SDK_VERSION), ClientParameters::Instance().SdkVersion.value_or(""));
    attributes.Set(std::string(EventKeys::IMPLEMENTATION), std::string(NATIVE));
    attributes.Set(std::string(EventKeys::CONFIGURATION), std::string(NOT_AVAILABLE));
    attributes.Set(std::string(EventKeys::MEDIATOR_CONFIG), std::string(NOT_AVAILABLE));
    // Ticks of 100 nanoseconds divided by 10,000 give milliseconds: one second is 10,000,000
    // ticks, hence 1,000.
    NativeInterface::ReportEvent(std::string(EventNames::INITIAZED_CONFIG),
                                 (DateTime::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / 10'000, attributes,
                                 false);
    // This run has no user context, unlike one that follows a player id change.
    RetrieveAuthSession([](const std::string& token) { InitiateConsentManagementAction(token, nullptr); },
                        [](const std::string& error) {
                            WarningMessageAction(error);
                            // Without a session no consent run completes, so the game hears of the failure here.
                            ReportStartFailure(error);
                        },
                        false);
}

void AdsRunner::InitiateConsentManagementAction(const std::string& authToken, std::shared_ptr<UserContext> userContext)
{
    ConsentManagementParameters& parameters = ConsentManagementParameters::Shared();
    // The parameters object is shared, so the token stays there until another fetch replaces it.
    // It has to be set before the run, which takes the same object.
    parameters.AuthToken = authToken;
    ConsentManagementUtils::InitiateConsentManagement(
        parameters, AdsRunnerShared::Current().ConsentManagementActionCompleteCallback(std::move(userContext)));
}

void AdsRunner::WarningMessageAction(const std::string& text)
{
    Console::Warning("Warning: " + text);
}

} // namespace Corvane::Ads
