/*
 * Runs consent management ahead of the native SDK. Start stores its arguments and enters a chain
 * of callbacks: auth session, configuration request, consent processing, then the native start
 * with the received configuration text. When the mediator has initialised, the runner stores a
 * player-change action that goes through the same chain but ends by updating the running SDK
 * instead. The completion handed to InitiateConsentManagement is what separates the two uses.
 * Callbacks that need the runner hold it through a Handle and test it first, since it may be gone
 * when they run.
 */
#include "Packages/CorvaneAds/Runner/InitializationAdsRunner.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Context/NativeAdClientConfigOptions.h"
#include "Packages/CorvaneAds/Context/NativeZuvaContext.h"
#include "Packages/CorvaneAds/Logging/EventLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Packages/CorvaneAds/Requests/AdEntityMapper.h"
#include "Packages/CorvaneAds/Requests/GetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Runtime/Console.h"
#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"

namespace Corvane::Ads {

InitializationAdsRunner::InitializationAdsRunner(bool forceAnynonymousAuthProvider) :
    _forceAnynonymousAuthProvider(forceAnynonymousAuthProvider)
{}

void InitializationAdsRunner::Start(std::shared_ptr<ZuvaContext> zuvaContext, const OptionalText& appId, int clientId,
                                    std::shared_ptr<AdClientConfigOptions> options, const OptionalText& appVersion)
{
    // The context is moved away here, so the code below reads it as _zuvaContext. The options are
    // still needed for this call and move into their member only afterwards.
    PrepareStart(std::move(zuvaContext), options);
    _appId = appId;
    _appVersion = appVersion;
    _options = std::move(options);
    _clientId = clientId;
    NativeMessageReceiver::Create(*this);
    // The pointer cast gives null when the implementation is not a native context, and the auth
    // manager then gets the zero handle.
    const auto* twin = dynamic_cast<NativeZuvaContext*>(_zuvaContext->RawImplementation());
    NativeInterface::InitializeAuthManager(twin ? twin->Handle() : NativeHandle::Zero(), appId,
                                           _forceAnynonymousAuthProvider);
    // The first pass accepts an existing session, has no user context because no player has
    // changed, and starts its retry count at 0.
    InitiateConsentManagement(false, nullptr, 0,
                              [self = Handle<InitializationAdsRunner>(this)](const OptionalText& initConfig,
                                                                             const std::shared_ptr<UserContext>&) {
                                  if (self)
                                      self->InitiateNativeZuvaManagerAction(initConfig);
                              });
}

// Fetches a session, then the configuration, then processes consent, and calls the completion only
// at the end of that path. The forceRefresh flag goes to the session retrieval, while
// retryAttempts counts repeats of this whole method after auth errors, apart from the attempts the
// request itself is allowed.
void InitializationAdsRunner::InitiateConsentManagement(bool forceRefresh, std::shared_ptr<UserContext> userContext,
                                                        int retryAttempts, Completion completion)
{
    const Handle<InitializationAdsRunner> self(this);
    RetrieveAuthSession(
        [self, userContext, retryAttempts, completion](const std::string& token) {
            if (!self)
                return;
            ConsentManagementParameters& parameters = ConsentManagementParameters::Shared();
            // A request set through SetGetConfigRequest is executed as it stands; the endpoint,
            // player id and fresh token go only into a request created here.
            std::shared_ptr<IGetConfigRequest> request = self->_getConfigRequest;
            if (!request)
                request =
                    std::make_shared<GetConfigRequest>(ConsentManagementUtils::Endpoint(), parameters.PlayerId, token);
            // The player id is copied when the request goes out, so consent is processed for the
            // player the configuration was fetched for, even if the shared parameters change
            // before the answer arrives.
            request->Execute(
                [self, userContext, completion, playerId = parameters.PlayerId](const GetConfigResponse& response) {
                    if (!self)
                        return;
                    // Only stored for now: the report is sent after the mediator has initialised
                    // or after a configuration update. The lambda keeps its own copy of the
                    // dictionary because the response may not live that long.
                    self->_onReportInitializedConfigAction = [object = response.InitConfigDictionary] {
                        ReportInitializedConfig(object);
                    };
                    const InitializationConfiguration initialization =
                        AdEntityMapper::ToInitializationConfiguration(response);
                    EventLogger& logger = EventLogger::Instance();
                    logger.LogLevel = EventLogger::ParseLevel(
                        initialization.GetConfig("publishingSdkLogLevel", std::string("Error")));
                    logger.SetPublishingSdkEnabled(initialization.GetConfig("publishingSdkEnabled", false));
                    // Must be set before consent processing begins, as the completion of the first
                    // pass reads it to decide whether the SDK starts at all.
                    self->_nativeLayerDisabled = initialization.GetConfig("nativeLayerDisabled", false);
                    Console::Log(std::string("nativeLayerDisabled: ") +
                                 (self->_nativeLayerDisabled ? "True" : "False"));
                    ConsentManagementUtils::ProcessConsentManagementConfiguration(
                        AdEntityMapper::ToConsentManagementConfiguration(response),
                        [text = response.InitConfig, userContext, completion] { completion(text, userContext); },
                        playerId);
                },
                [self, userContext, retryAttempts, completion](const RequestFailedResponse& failure) {
                    if (!self)
                        return;
                    const bool authError =
                        failure.IsAuthSessionExpired || failure.IsAuthException || failure.IsNetworkTokenInvalid;
                    // With a limit of 2, passes run with counts 0, 1 and 2. An auth error in the
                    // third pass fails the test 2 < 2 and is reported like any other error.
                    if (authError && retryAttempts < MAX_GETCONFIG_RETRIES) {
                        Console::Log("AuthSession invalid. Retrying...");
                        // Asks for a refreshed session, since repeating with the rejected one
                        // would gain nothing. User context and completion are kept, so the retry
                        // ends where the first pass would have.
                        self->InitiateConsentManagement(true, userContext, retryAttempts + 1, completion);
                        return;
                    }
                    Console::Error("Error requesting configs: " + failure.ErrorMessage);
                    // The SDK is never started: without this the game would wait for its notice for good.
                    ReportStartFailure("Error requesting configs: " + failure.ErrorMessage);
                },
                MAX_GETCONFIG_RETRIES);
        },
        [](const std::string& error) {
            Console::Warning("Unable to retrieve auth session: " + error);
            ReportStartFailure("Unable to retrieve auth session: " + error);
        },
        forceRefresh);
}

void InitializationAdsRunner::InitiateNativeZuvaManagerAction(const OptionalText& initConfig)
{
    // A disabled native layer never gets as far as a mediator callback, so the finished event is
    // raised here with false to give listeners an answer.
    if (_nativeLayerDisabled) {
        Console::Log("ZUVA core disabled.");
        AdsRunnerShared::Current().MediatorSdkInitializationFinished.RaiseGuarded(ZuvaConstants::SDK::unknown,
                                                                                  "ZUVA core disabled.", false);
        return;
    }
    UpdateShouldCallSetUserConsentFalse(*_zuvaContext);
    const auto* twin = dynamic_cast<NativeZuvaContext*>(_zuvaContext->RawImplementation());
    // Missing options and options with another implementation both end as null here, and so as the
    // zero handle below.
    const auto* nativeOptions =
        _options ? dynamic_cast<NativeAdClientConfigOptions*>(_options->RawImplementation().get()) : nullptr;
    NativeInterface::StartAdsRunner(twin ? twin->Handle() : NativeHandle::Zero(), _appId, _clientId,
                                    nativeOptions ? nativeOptions->Handle() : NativeHandle::Zero(), _appVersion,
                                    initConfig, true, _forceAnynonymousAuthProvider);
    Console::Log("ZUVA SDK version: " + NativeInterface::Version().value_or(""));
}

// Called once the mediator is up. The player-change action is stored first, then the held-back
// work follows in order: consent storage, configuration report, pending consent call and finally
// the notice, so that listeners hear of the start after the rest has been handed over.
void InitializationAdsRunner::OnMediatorSdkInitializationFinished()
{
    const Handle<InitializationAdsRunner> self(this);
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    // The shared state outlives this runner, so the stored action must not keep a plain pointer to
    // it; once the runner is gone, the action does nothing.
    shared.OnPlayerIdChangeAction = [self](const std::shared_ptr<UserContext>& userContext) {
        if (self)
            self->InitiateConsentManagement(
                false, userContext, 0,
                [self](const OptionalText& initConfig, const std::shared_ptr<UserContext>& changed) {
                    if (self)
                        self->UpdateNativeAdConfiguration(initConfig, changed);
                });
    };
    UpdateConsentManagementStorage();
    if (_onReportInitializedConfigAction)
        _onReportInitializedConfigAction();
    // The slot is emptied before the call runs, so the call happens once, and a new one stored
    // while it runs is not wiped out.
    if (const auto pending = std::exchange(shared.ApplyConsentAction, nullptr))
        pending();
    // Consent management ran before the start: the held notice goes on at once.
    shared.ConsentManagementActionCompleteCallback(nullptr)();
}

void InitializationAdsRunner::UpdateNativeAdConfiguration(const OptionalText& initConfig,
                                                          const std::shared_ptr<UserContext>& userContext)
{
    // The SDK gets the new configuration before the report goes out and before the user context is
    // told that its player change is complete.
    NativeInterface::UpdateAdConfiguration(initConfig);
    if (_onReportInitializedConfigAction)
        _onReportInitializedConfigAction();
    AdsRunnerShared::Current().ConsentManagementActionCompleteCallback(userContext)();
}

// Without a configuration, type and name stay unset and are sent as null values. With one that
// lacks these fields they become empty text, so the two cases remain distinct in the event.
void InitializationAdsRunner::ReportInitializedConfig(const std::optional<Core::VariantMap>& configuration)
{
    OptionalText type;
    OptionalText name;
    std::string mediator;
    std::string mediatorConfig;
    if (configuration) {
        type = JsonFields::Text(*configuration, ConfigKeys::TYPE).value_or("");
        name = JsonFields::Text(*configuration, ConfigKeys::NAME).value_or("");
        const Core::Variant* zuva = configuration->Find(ConfigKeys::ZUVA_MEDIATOR);
        if (const Core::VariantMap* object = zuva ? zuva->AsDictionary() : nullptr) {
            mediator = JsonFields::Text(*object, ConfigKeys::MEDIATOR).value_or("");
            // The context is JSON text inside the JSON, so it needs a second parse. If that
            // throws, only the mediator's setting is lost; its name is already stored and the
            // event still goes out.
            try {
                const OptionalText context = JsonFields::Text(*object, ConfigKeys::CONTEXT);
                const Core::VariantMap parsed = context ? JsonFields::ParseObject(*context) : Core::VariantMap();
                const Core::Variant* settings = parsed.Find(mediator);
                // For mediator "applovin" and context {"applovin":{"sdk_key":"abc"}} the result is
                // "abc". Any other mediator name leaves it empty.
                if (mediator == "applovin" && settings && settings->AsDictionary())
                    mediatorConfig = JsonFields::Text(*settings->AsDictionary(), ConfigKeys::SDK_KEY).value_or("");
            } catch (const std::exception&) {
                mediatorConfig.clear();
            }
        }
    }
    Console::Log(std::string(EventNames::INITIAZED_CONFIG) + ": " + mediator + " " + type.value_or("null") + " " +
                 name.value_or("null"));
    Core::VariantMap attributes;
    attributes.Set(std::string(EventKeys::SDK_MEDIATOR), mediator);
    attributes.Set(std::string(EventKeys::SDK_VERSION), ClientParameters::Instance().SdkVersion.value_or(""));
    attributes.Set(std::string(EventKeys::IMPLEMENTATION), type ? Core::Variant(*type) : Core::Variant());
    attributes.Set(std::string(EventKeys::CONFIGURATION), name ? Core::Variant(*name) : Core::Variant());
    attributes.Set(std::string(EventKeys::MEDIATOR_CONFIG), mediatorConfig);
    // Ticks of 100 ns since the Unix epoch, divided by 10,000, give milliseconds: 15,000,000 ticks
    // become 1,500.
    NativeInterface::ReportEvent(std::string(EventNames::INITIAZED_CONFIG),
                                 (DateTime::UtcNow().Ticks() - DateTime::UnixEpoch().Ticks()) / 10'000, attributes,
                                 false);
}

} // namespace Corvane::Ads
