/*
 * Passes runner operations on to the native bridge and turns the SDK's callbacks into events,
 * stored state and handler calls. RaiseEventForNativeMessage is the entry for callbacks: it splits
 * or parses the text where needed and raises the matching event on AdsRunnerShared. A mediator
 * callback raises no event there: it fills the shared notice and calls the runner's
 * OnMediatorSdkInitializationFinished, which carries the initialisation on. Consent calls made
 * before the SDK has started wait in one shared slot. Auth handlers belong to the single runner,
 * while events, notice and thresholds are shared.
 */
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Context/AdsRuntimeHooks.h"
#include "Packages/CorvaneAds/Engine/Commons.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Util/EnumUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Console.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

namespace {

/// Cuts at the separator into at most `limit` fields; the last keeps any further separators.
std::vector<std::string> SplitAtMost(const std::string& text, char separator, std::size_t limit)
{
    // Splitting "a:b:c" at ':' with limit 2 gives "a" and "b:c". Text without the separator, even
    // empty text, gives one field, so callers check the count to detect a short message.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < limit) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos)
            break;
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

} // namespace

AdsRunnerBase::AdsRunnerBase() = default;

void AdsRunnerBase::StartStandInAdLoad()
{
    NativeInterface::StartStandInAdLoad();
}

void AdsRunnerBase::Pause()
{
    NativeInterface::PauseAdsRunner();
}

void AdsRunnerBase::Resume()
{
    NativeInterface::ResumeAdsRunner();
}

void AdsRunnerBase::SetEnvironment(ZuvaConstants::QELEnvironment environment)
{
    NativeInterface::SetEnvironment(EnumName(environment));
}

void AdsRunnerBase::SetDefaultMediator(ZuvaConstants::Mediator defaultMediator)
{
    // Stored by number but sent to the SDK by name. The numbers of the two enums have to agree,
    // since AdsRunner reads this value back at the next start.
    AdsRunnerShared::Current().DefaultMediatorType =
        static_cast<ZuvaConstants::MediatorType>(static_cast<int>(defaultMediator));
    NativeInterface::SetDefaultMediator(EnumName(defaultMediator));
}

OptionalText AdsRunnerBase::Version()
{
    return NativeInterface::Version();
}

OptionalText AdsRunnerBase::GetLastBannerImpressionDetailsJson()
{
    return NativeInterface::GetLastBannerImpressionDetailsJson();
}

OptionalText AdsRunnerBase::GetLastFullScreenImpressionDetailsJson()
{
    return NativeInterface::GetLastFullScreenImpressionDetailsJson();
}

std::optional<CorvanePrivacyPolicy> AdsRunnerBase::GetPrivacyPolicy()
{
    return NativeInterface::GetPrivacyPolicy();
}

std::optional<ZuvaInitializedResult> AdsRunnerBase::GetInitializedInfo()
{
    return NativeInterface::GetAdsNetworkInfo();
}

bool AdsRunnerBase::ShowMediationDebugger()
{
    return NativeInterface::ShowMediationDebugger();
}

CorvaneTapjoyConsent AdsRunnerBase::GetTapjoyConsent()
{
    const auto consent = ConsentManager::Instance();
    if (consent->UsingCmp())
        return CorvaneTapjoyConsent(consent->CmpEnabled, consent->CmpTapjoyConsent);
    return CorvaneTapjoyConsent(NativeInterface::GetPrivacyPolicy());
}

void AdsRunnerBase::RetrieveAuthSession(TextHandler success, TextHandler failure, bool forceRefresh)
{
    // Set before the request, so that an answer given during the call finds them. There is one
    // pair per runner: a second request made before the first is answered replaces its handlers.
    _onAuthSessionFetchSuccess = std::move(success);
    _onAuthSessionFetchFailed = std::move(failure);
    NativeInterface::RetrieveAuthSession(forceRefresh);
}

int AdsRunnerBase::GetNativeScreenHeight()
{
    return NativeInterface::GetNativeScreenHeight();
}

int AdsRunnerBase::GetNativeScreenWidth()
{
    return NativeInterface::GetNativeScreenWidth();
}

void AdsRunnerBase::RaiseEventForNativeMessage(const OptionalText& message, NativeMessageType type)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    // A missing message becomes empty text here. The session, impression data and token cases take
    // the original instead, so its absence isn't lost to them.
    const std::string text = message.value_or("");
    switch (type) {
    case NativeMessageType::SessionStartSuccess:
    case NativeMessageType::SessionStartFailure:
    case NativeMessageType::MediatorSdkInitializationFinished: OnSessionOrInitialization(message, type); break;
    case NativeMessageType::RequestIDFATrackingAuthorizationCompletion:
        if (shared.RequestIDFATrackingAuthorizationCompletion.HasListeners())
            shared.RequestIDFATrackingAuthorizationCompletion.RaiseGuarded(text);
        break;
    case NativeMessageType::DidTrackImpression:
        if (shared.DidTrackImpression.HasListeners()) {
            // The first colon parts the two: "x:y:z" raises the event with "y:z" first and "x"
            // second. Text without a colon is dropped.
            const auto fields = SplitAtMost(text, ':', 2);
            if (fields.size() == 2)
                shared.DidTrackImpression.RaiseGuarded(fields[1], fields[0]);
        }
        break;
    case NativeMessageType::DidTrackImpressionData:
        if (shared.DidTrackImpressionData.HasListeners()) {
            const AdImpressionData impression(message);
            // Saved before the event, so that a listener can already read the stored details. With
            // no listener nothing is stored either.
            PersistRevenueDetailsInPlayerPref(&impression);
            shared.DidTrackImpressionData.RaiseGuarded(impression);
        }
        break;
    case NativeMessageType::AuthSessionFetchSuccess:
        if (_onAuthSessionFetchSuccess)
            _onAuthSessionFetchSuccess(text);
        break;
    case NativeMessageType::AuthSessionFetchFailure:
        if (_onAuthSessionFetchFailed)
            _onAuthSessionFetchFailed(text);
        break;
    case NativeMessageType::AuthSessionRefreshed:
        // The token is stored first, so the refresh hook runs with the new one in place.
        shared.NativeAuthToken = message;
        if (const auto& refresh = AdsRuntimeHooks::Current().RefreshEventLoggerSession)
            refresh();
        break;
    case NativeMessageType::MakeTrackCall:
        if (shared.MakeTrackCall.HasListeners()) {
            // Needs at least seven colons; further ones stay in the eighth field, so only that
            // field may contain any. A shorter message is dropped.
            const auto f = SplitAtMost(text, ':', 8);
            if (f.size() == 8)
                shared.MakeTrackCall.RaiseGuarded(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        }
        break;
    case NativeMessageType::InvalidToken: shared.InvalidToken.RaiseGuarded(text); break;
    }
}

void AdsRunnerBase::OnSessionOrInitialization(const OptionalText& message, NativeMessageType type)
{
    // A message that yields no parameters still gets through, as an unknown SDK with an empty log
    // and, for the mediator, `initialized` false.
    const auto parameters = SessionOrSdkInitializationParameters::CreateFromJson(message);
    const ZuvaConstants::SDK sdk =
        EnumUtil::ToEnum(parameters ? parameters->sdk : std::nullopt, ZuvaConstants::SDK::unknown);
    const std::string log = parameters ? parameters->message.value_or("") : std::string();
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    if (type == NativeMessageType::MediatorSdkInitializationFinished) {
        // The notice is completed before the runner is called, as that call begins the consent
        // work the notice waits for. Clearing hasInvokedCallback opens it for a new delivery, even
        // when an earlier one has been forwarded.
        MediatorSdkInitializedContext& notice = shared.MediatorNotice;
        notice.sdk = sdk;
        notice.log = log;
        notice.initialized = parameters && parameters->isInitSuccessful;
        notice.hasReceivedCallback = true;
        notice.hasInvokedCallback = false;
        OnMediatorSdkInitializationFinished();
        return;
    }
    if (type == NativeMessageType::SessionStartSuccess) {
        shared.SessionStartSuccess.RaiseGuarded(sdk, log);
        return;
    }
    shared.SessionStartFailure.RaiseGuarded(sdk, log);
    // A failed session is told twice: through its own event with the log as it came, and through
    // the initialisation event, with a substitute text when the log is empty.
    ReportStartFailure(log.empty() ? std::string("The ads SDK session did not start") : log);
}

void AdsRunnerBase::ReportStartFailure(const std::string& message)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    // The flag is read but not set, so two failures in a row can both raise the event.
    if (shared.MediatorNotice.hasInvokedCallback)
        return;
    shared.MediatorSdkInitializationFinished.RaiseGuarded(ZuvaConstants::SDK::unknown, message, false);
}

void AdsRunnerBase::UpdateShouldCallSetUserConsentFalse(const ZuvaContext& zuvaContext)
{
    // A context without a mediator context is left alone. Once UpdateConsentManagementStorage has
    // recorded that the SDK made the call, a new start no longer sets this.
    if (!ConsentManager::Instance()->Storage().HasCalledSetUserConsentFalse() && zuvaContext.GetMediatorContext())
        zuvaContext.GetMediatorContext()->SetShouldCallSetUserConsentFalse(true);
}

void AdsRunnerBase::UpdateConsentManagementStorage()
{
    ConsentManagementStorage& storage = ConsentManager::Instance()->Storage();
    if (!storage.HasCalledSetUserConsentFalse() && NativeInterface::HasCalledSetUserConsentFalse())
        storage.SetHasCalledSetUserConsentFalse(true);
}

namespace {

/// Calls the SDK now when it has started, else keeps the call as the one pending consent action.
void CallOrHold(std::function<void()> call)
{
    // The slot holds one call: ResetConsent followed by ApplyConsent before the start leaves just
    // ApplyConsent.
    if (NativeInterface::StartedAdsRunner())
        call();
    else
        AdsRunnerShared::Current().ApplyConsentAction = std::move(call);
}

} // namespace

void AdsRunnerBase::ResetConsent()
{
    CallOrHold([] { NativeInterface::ResetConsent(); });
}

void AdsRunnerBase::ApplyConsent()
{
    CallOrHold([] { NativeInterface::ApplyConsent(); });
}

void AdsRunnerBase::ApplyConsent(const OptionalText& consentStatusJson, bool isSubjectToGdpr)
{
    // Both arguments are captured by value, as a held call runs after this method has returned.
    CallOrHold(
        [consentStatusJson, isSubjectToGdpr] { NativeInterface::ApplyConsent(consentStatusJson, isSubjectToGdpr); });
}

void AdsRunnerBase::PersistRevenueDetailsInPlayerPref(const AdImpressionData* impression)
{
    if (!impression) {
        Console::Log("AdsRunnerBase PersistRevenueDetailsInPlayerPref: impression data is null");
        return;
    }
    try {
        const auto& details = impression->GetAdImpressionDetails();
        if (!details || !details->slotType || *details->slotType == "0" || !details->impressionId) {
            Console::Log("AdsRunnerBase PersistRevenueDetailsInPlayerPref: impressionsDetails or, "
                         "impressionDetails.impressionId or, impressionDetails.slotType is null or of type \"0\"");
            return;
        }
        const auto& revenue = impression->GetAdRevenueDetails();
        if (!revenue) {
            Console::Log("AdsRunnerBase PersistRevenueDetailsInPlayerPref: revenueDetails is null");
            return;
        }
        // "Banner" in any letter case and "1" lead to the banner key; whatever else gets this far
        // counts as full screen.
        const bool banner = ToLower(*details->slotType) == "banner" || *details->slotType == "1";
        Core::VariantMap entry;
        // The stored form the debug tools read: the impression id mapped to the revenue details' JSON as a text.
        entry.Set(*details->impressionId, revenue->ToString());
        // Each save replaces the former text under its key, so only the latest impression of
        // either kind is kept.
        Platform::Get<Platform::PlayerPreferences>().SetString(
            std::string(banner ? Commons::BannerRevenueDataKey : Commons::FullScreenRevenueDataKey),
            Core::Json::Serialize(entry));
    } catch (const std::exception& exception) {
        // The failure ends in a warning, so RaiseEventForNativeMessage still goes on to raise the
        // impression event.
        Console::Warning(std::string("AdsRunnerBase PersistRevenueDetailsInPlayerPref: unable to set revenue details "
                                     "in player pref. ") +
                         exception.what());
    }
}

bool AdsRunnerBase::MemoryThresholdEnabled()
{
    return AdsRunnerShared::Current().MemoryThresholdEnabled;
}

void AdsRunnerBase::SetMemoryThresholdEnabled(bool enabled)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    shared.MemoryThresholdEnabled = enabled;
    if (shared.RunnerImplementation == Implementation::Native)
        NativeInterface::SetMemoryThresholdEnabled(enabled);
}

std::int64_t AdsRunnerBase::MemoryThreshold()
{
    return AdsRunnerShared::Current().MemoryThreshold;
}

void AdsRunnerBase::SetMemoryThreshold(std::int64_t threshold)
{
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    shared.MemoryThreshold = threshold;
    if (shared.RunnerImplementation == Implementation::Native)
        NativeInterface::SetMemoryThreshold(threshold);
}

void AdsRunnerBase::SetZuvaAppLoadId(std::int64_t appLoadId)
{
    // Unlike the thresholds, the id isn't kept: with another implementation the call has no
    // effect.
    if (AdsRunnerShared::Current().RunnerImplementation == Implementation::Native)
        NativeInterface::SetZuvaAppLoadId(appLoadId);
}

} // namespace Corvane::Ads
