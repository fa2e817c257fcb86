/*
 * Starts the managed ad engine and passes its results to the shared runner state. The constructor
 * registers the consent pair, stores the configuration and sets up the experiments; Start then
 * prepares the context and StartEngine makes the mediator, the ad factory and the link to the
 * report service, in that order. The mediator answers through a callback, which records the result
 * and begins consent processing. Slot impressions arrive by subscription and are raised again on
 * the shared events. Configuration, mediator and factory maker live in one run-scoped state, while
 * the ad factory and the started flag belong to the runner object.
 */
#include "Packages/CorvaneAds/Managed/UniZuvaAdsRunner.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Engine/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Managed/DravexManager.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/AdSlotControllerBase.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementApplier.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Packages/CorvaneAds/Requests/DeviceInfo.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Runtime/Exception.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Ads::Managed {

namespace {

// What the static accessors hand out by reference, so that code without a runner object, such as
// the consent applier, can reach the current mediator.
struct RunnerState
{
    std::shared_ptr<const Ads::InitializationConfiguration> Configuration;
    std::shared_ptr<IMediator> Mediator;
    UniZuvaAdsRunner::AdFactoryMaker FactoryMaker;
};

// The default factory maker. It throws when no application is registered, since the data folder
// comes from there; inside StartEngine that exception is caught and logged.
std::shared_ptr<IAdFactory> MakeEngineAdFactory(std::shared_ptr<const Ads::InitializationConfiguration> configuration,
                                                ZuvaConstants::MediatorType mediatorType,
                                                std::shared_ptr<AdClientConfigOptions> options)
{
    const auto application = Platform::Find<Platform::Application>();
    if (!application)
        throw Runtime::InvalidOperationException("the ad factory needs the application's data folder");
    return std::make_shared<AdFactory>(std::move(configuration), mediatorType, std::move(options),
                                       ConsentManagementUtils::Endpoint(), application->DataFolder());
}

// Fills in the default maker on every access, not just the first, so clearing FactoryMaker()
// brings the engine's own factory back at the next access.
RunnerState& State()
{
    RunnerState& state = Runtime::RunScoped<RunnerState>();
    if (!state.FactoryMaker)
        state.FactoryMaker = &MakeEngineAdFactory;
    return state;
}

// Text is logged as a JSON string and a missing value as bare null, so the text "null" keeps its
// quotes and can be told from no value.
std::string Quoted(const OptionalText& text)
{
    return text ? Core::Json::Serialize(Core::Variant(*text)) : "null";
}

} // namespace

UniZuvaAdsRunner::UniZuvaAdsRunner(std::shared_ptr<const Ads::InitializationConfiguration> configuration) :
    UniZuvaAdsRunner(std::move(configuration), ConsentManagementConfiguration::GetDefaultConfig())
{}

// The order matters. The consent pair maker is registered before the consent manager is switched
// to this implementation, because the switch is what builds the pair. The default mediator type
// and the configuration are stored before the experiments are set up from them.
UniZuvaAdsRunner::UniZuvaAdsRunner(std::shared_ptr<const Ads::InitializationConfiguration> configuration,
                                   ConsentManagementConfiguration cmpConfigurations) :
    _cmpConfigurations(std::move(cmpConfigurations)), _mediatorFactory(std::make_shared<Managed::MediatorFactory>())
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    shared.RunnerImplementation = Implementation::UniZuva;
    UniZuvaConsentManagementApplier::RegisterWithConsentManager();
    ConsentManager::Instance()->SetImplementation(Implementation::UniZuva);
    shared.DefaultMediatorType = ZuvaConstants::MediatorType::applovin;
    // The handler captures a raw this, so the subscription must not outlive the runner; it is a
    // member for that reason.
    _impressionData.Add(AdSlotControllerBase::OnTrackImpressionData(), this,
                        [this](AdSlotControllerBase& sender, const AdImpressionData& data) {
                            OnDidTrackImpressionData(&sender, &data);
                        });
    State().Configuration = std::move(configuration);
    // Reads the configuration back from the state because the parameter was moved from just above.
    DravexManager::Instance().SetupWithDravexData(State().Configuration.get(), shared.DefaultMediatorType);
}

UniZuvaAdsRunner::~UniZuvaAdsRunner()
{
    *_alive = false;
}

std::shared_ptr<const Ads::InitializationConfiguration>& UniZuvaAdsRunner::InitializationConfiguration()
{
    return State().Configuration;
}

std::shared_ptr<IMediator>& UniZuvaAdsRunner::AdMediator()
{
    return State().Mediator;
}

UniZuvaAdsRunner::AdFactoryMaker& UniZuvaAdsRunner::FactoryMaker()
{
    return State().FactoryMaker;
}

// Only the context and the options drive the start; appId, clientId and appVersion are just
// logged. A null context is replaced by a new one. With null options the context is still marked
// and given its targeting parameter, but no engine is started and Started() does not change.
void UniZuvaAdsRunner::Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
                             std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion)
{
    AdLogger::Trace(LOG_TAG, "Start",
                    {Quoted(appId), std::to_string(clientId), Quoted(options ? options->ToString() : "(null)"),
                     Quoted(appVersion)});
    if (!zuvaContext)
        zuvaContext = Runtime::New<ZuvaContext>();
    zuvaContext->SetImplementation(Implementation::UniZuva);
    zuvaContext->GetUserContext()->AddCustomTargetingParameter(
        {std::string(NovumSDKVersionKey), std::string(ZuvaConstants::NOVUM_SDK_VERSION)});
    if (!options)
        return;
    options->SetImplementation(Implementation::UniZuva);
    StartEngine(zuvaContext, std::move(options));
}

// Type and context of the mediator are chosen separately. An experiment decides the type whenever
// there is one, but its context counts only if it has one: an experiment with a type and no
// context runs that type with the context from zuvaContext. Without an experiment the shared
// default type is used, and with no context anywhere the mediator gets nullopt.
void UniZuvaAdsRunner::StartEngine(const std::shared_ptr<ZuvaContext>& zuvaContext,
                                   std::shared_ptr<AdClientConfigOptions> options)
{
    const auto& mediatorExperiment = DravexManager::Instance().MediatorVariant;
    std::optional<Core::VariantMap> mediatorContext;
    if (mediatorExperiment && mediatorExperiment->Context)
        mediatorContext = mediatorExperiment->Context;
    else if (zuvaContext->GetMediatorContext())
        mediatorContext = zuvaContext->GetMediatorContext()->ContextDictionary();
    const ZuvaConstants::MediatorType mediatorType =
        mediatorExperiment ? mediatorExperiment->MediatorType : AdsRunnerShared::Current().DefaultMediatorType;
    // Exceptions end here as a log entry, so the caller learns of a failure only through
    // Started(). Steps already done are not undone: if making the ad factory throws, the new
    // mediator stays in the class-wide state.
    try {
        AdLogger::Trace(std::string(LOG_TAG) + ": Mediator type is " + EnumName(mediatorType));
        AdMediator() = _mediatorFactory ? _mediatorFactory->create(mediatorType) : nullptr;
        // Called before the null check, so that a failed creation passes on nullopt as the name
        // instead of skipping the update.
        Ads::UniZuvaAdsRunner::SetMediatorName(AdMediator() ? std::optional(AdMediator()->ToString()) : std::nullopt);
        if (!AdMediator()) {
            AdLogger::Error(std::string(LOG_TAG) + ": Failed to create mediator " + EnumName(mediatorType));
            return;
        }
        if (!FactoryMaker())
            throw Runtime::InvalidOperationException("the engine has no ad factory");
        _adFactory = FactoryMaker()(InitializationConfiguration(), mediatorType, std::move(options));
        if (!_adFactory)
            throw Runtime::InvalidOperationException("the ad factory was not made");
        _adFactory->Start();
        const std::shared_ptr<IReportService> reportService = _adFactory->ReportService();
        // The reporter drops its events until it has a report service, so it gets one before the
        // mediator is initialised, whose answer sets off consent processing. If the consent
        // manager holds another kind of reporter, the cast gives null and nothing is handed over.
        if (const auto reporter =
                std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter))
            reporter->SetReportService(reportService);

        const auto& networkExperiment = DravexManager::Instance().NetworkInitVariant;
        const std::optional<std::vector<std::string>> networksToDisable =
            networkExperiment ? networkExperiment->NetworksToDisable : std::nullopt;
        // The log tells a missing list ("null") from an empty one; the mediator receives an empty
        // list in both cases.
        std::string networks = "null";
        if (networksToDisable)
            networks = Core::Json::Serialize(
                Core::Variant(Core::VariantList(networksToDisable->begin(), networksToDisable->end())));
        AdLogger::Trace("UniZuvaAdsRunner: Networks to disable: " + networks);

        // The callback uses a raw this and may come late. It therefore watches _alive, which the
        // runner owns: once the runner is destroyed the weak pointer expires and the answer is
        // dropped.
        const std::weak_ptr<bool> alive = _alive;
        AdMediator()->Initialize(
            mediatorContext, networksToDisable.value_or(std::vector<std::string>()),
            [this, alive](ZuvaConstants::SDK sdk, const std::string& log, bool initialized) {
                if (!alive.expired())
                    OnMediatorInitializationFinished(sdk, log, initialized);
            },
            reportService, zuvaContext->GetUserContext()->PlayerId().value_or(""), _privacyPolicy);
        // Set as soon as Initialize returns, without looking at the mediator's answer, so
        // Started() does not say that the mediator's SDK is ready.
        _started = true;
        if (reportService)
            reportService->ReportInitialized(_privacyPolicy.isSubjectToGDPR, EnumName(mediatorType));
        ReportInitializationDetails();
    } catch (const std::exception& exception) {
        AdLogger::Error(std::string(LOG_TAG) + ": Exception during Start - " + Runtime::Describe(exception));
    }
}

// The notice is filled in before consent processing begins, because the completion callback passed
// along comes from the same shared object. A further answer overwrites the notice and marks it as
// not yet passed on. Consent is processed even when initialized is false.
void UniZuvaAdsRunner::OnMediatorInitializationFinished(ZuvaConstants::SDK sdk, const std::string& log,
                                                        bool initialized)
{
    MediatorSdkInitializedContext& notice = AdsRunnerShared::Current().MediatorNotice;
    notice.sdk = sdk;
    notice.log = log;
    notice.initialized = initialized;
    notice.hasReceivedCallback = true;
    notice.hasInvokedCallback = false;
    ConsentManagementUtils::ProcessConsentManagementConfiguration(
        _cmpConfigurations, AdsRunnerShared::Current().ConsentManagementActionCompleteCallback(nullptr),
        ConsentManagementParameters::Shared().PlayerId);
}

// Does nothing without an ad factory or report service. Missing device values become empty text
// but the colon stays: a model "X1" without a manufacturer is reported as ":X1", and no device at
// all as ":".
void UniZuvaAdsRunner::ReportInitializationDetails()
{
    const std::shared_ptr<IReportService> reportService = _adFactory ? _adFactory->ReportService() : nullptr;
    if (!reportService)
        return;
    const std::shared_ptr<DeviceInfo>& device = DeviceInfo::Instance();
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    reportService->ReportInitializedDetails(
        device ? text(device->Manufacturer) + ":" + text(device->Model) : ":", device ? text(device->CountryCode) : "",
        DravexManager::Instance().GetDravexExperimentsAndVariantsForReporting(),
        device ? text(device->DeviceAdvertisingIdentifier) : "", device ? text(device->LimitedAdTracking) : "");
}

// The cast goes by number, so the two enums must keep matching values. The choice is read at the
// next StartEngine and only without a mediator experiment; constructing a runner sets the default
// again, so call this after construction.
void UniZuvaAdsRunner::SetDefaultMediator(ZuvaConstants::Mediator defaultMediator)
{
    AdsRunnerShared::Current().DefaultMediatorType = static_cast<ZuvaConstants::MediatorType>(defaultMediator);
}

OptionalText UniZuvaAdsRunner::GetLastFullScreenImpressionDetailsJson()
{
    const std::optional<AdImpressionDetails> details = ClientStorage::GetLastFullScreenAdImpressionDetails();
    return details ? std::optional(details->ToString()) : std::nullopt;
}

// Empty until a start has made a mediator. The experiment assignments are added to the local
// result, not by the mediator.
std::optional<ZuvaInitializedResult> UniZuvaAdsRunner::GetInitializedInfo()
{
    if (!AdMediator())
        return std::nullopt;
    std::optional<ZuvaInitializedResult> result = AdMediator()->GetAdsNetworkInfo();
    if (result)
        result->DravexAssignments = DravexManager::Instance().GetDravexExperimentsAndVariantsForReporting();
    return result;
}

// The consent manager's values win while a consent platform is in use. Otherwise the answer comes
// from _privacyPolicy, which keeps its initial values because no method here changes it.
CorvaneTapjoyConsent UniZuvaAdsRunner::GetTapjoyConsent()
{
    const std::shared_ptr<ConsentManager> consent = ConsentManager::Instance();
    if (consent->UsingCmp())
        return CorvaneTapjoyConsent(consent->CmpEnabled, consent->CmpTapjoyConsent);
    return CorvaneTapjoyConsent(_privacyPolicy.isSubjectToGDPR, _privacyPolicy.gdprConsent);
}

// Destroys what the factory runs but keeps the pointer, the class-wide mediator and the started
// flag. Impressions are still passed on until the runner itself is destroyed.
void UniZuvaAdsRunner::Dispose()
{
    if (_adFactory)
        _adFactory->Destroy();
}

// Serves two events. DidTrackImpression gets a small JSON text with the revenue and the provider
// id; DidTrackImpressionData gets the whole object. Each is prepared only if someone listens.
void UniZuvaAdsRunner::OnDidTrackImpressionData(const AdSlotControllerBase*, const AdImpressionData* data)
{
    if (data == nullptr) {
        AdLogger::Error("UniZuvaAdsRunner OnDidTrackImpressionData: impression data is null");
        return;
    }
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    if (shared.DidTrackImpression.HasListeners()) {
        // An exception while building or raising the first event is logged, and the second event
        // still goes out. Missing revenue details are sent as a null value under the same key, and
        // a missing provider id as empty text.
        try {
            Core::VariantMap revenue;
            const auto& details = data->GetAdRevenueDetails();
            revenue.Set(std::string(PUBLISHER_REVENUE), details ? Core::Variant(details->revenue) : Core::Variant());
            const auto& impression = data->GetAdImpressionDetails();
            shared.DidTrackImpression.Raise(Core::Json::Serialize(Core::Variant(std::move(revenue))),
                                            impression ? impression->providerId.value_or("") : "");
        } catch (const std::exception& exception) {
            AdLogger::Error(
                std::string("UniZuvaAdsRunner: OnDidTrackImpressionData: Unable to serialize revenueJson ") +
                exception.what());
        }
    }
    if (shared.DidTrackImpressionData.HasListeners()) {
        // Storing depends on listeners too: without any on this event the revenue details are not
        // persisted here. They are stored before the listeners run.
        PersistRevenueDetailsInPlayerPref(data);
        shared.DidTrackImpressionData.Raise(*data);
    }
}

} // namespace Corvane::Ads::Managed
