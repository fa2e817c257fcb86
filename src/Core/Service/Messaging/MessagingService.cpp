/*
 * Forwards address, consent and opt-in calls to the messaging client and turns its result objects
 * into a bool or a ShowConsentStatus. The methods share one pattern: log the input, await the
 * client, log the outcome through PeekSuccessful, then branch on IsSuccessful. The object keeps no
 * state between calls beyond the client and the source of the locale name. Recording a refusal is
 * the one path that makes a second client call.
 */
#include "Core/Service/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include "Core/Logging/Logger.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

namespace Quadrel::Core {

using Corvane::Services::OptOutStatusInputType;

namespace {

// The fallback source of the locale name. It asks for the current culture on each call, so a
// language change is picked up without rebuilding the service. No localization service, or the
// invariant culture, gives an empty name.
std::string GameLocaleName()
{
    const auto localization = Platform::Find<Platform::Localization>();
    if (!localization)
        return std::string();
    switch (localization->CurrentCulture()) {
    case Culture::Turkish: return "tr-TR";
    case Culture::English: return "en-US";
    case Culture::Invariant: break;
    }
    return std::string();
}

// Gives the error text for a log line, or an empty string when the result succeeded or has no
// error. It is a template because the client's calls return different result types.
template <class R> std::string MessageOf(const R& result)
{
    return result.PeekSuccessful() || !result.ErrorInfo() ? std::string() : result.ErrorInfo()->Message();
}

} // namespace

// An empty localeName is replaced by GameLocaleName, so _localeName can be called elsewhere
// without a check.
MessagingService::MessagingService(std::shared_ptr<Corvane::Services::MessagingServiceBase> messaging,
                                   std::function<std::string()> localeName) :
    _messaging(std::move(messaging)), _localeName(localeName ? std::move(localeName) : &GameLocaleName)
{}

Task<bool> MessagingService::SaveEmailContact(std::string email, std::string ipAddress)
{
    // Read once, so that the logged locale and the one sent are the same.
    const std::string locale = _localeName();
    Logger::Info("[MessagingService]::SaveEmailContact email: {0},ip address: {1}, userLocaleCode: {2}", email,
                 ipAddress, locale);
    const auto result = co_await _messaging->SaveEmailContact(email, locale, std::nullopt, ipAddress, std::nullopt);
    Logger::Info("[MessagingService]::SaveEmailContact completed. Result: {0} {1}", result.PeekSuccessful(),
                 MessageOf(result));
    co_return result.IsSuccessful();
}

Task<ShowConsentStatus> MessagingService::GetShowConsentStatus(std::string email, std::string ipAddress)
{
    Logger::Info("[MessagingService]::GetShowConsentStatus Get show consent status for {0}, ip address: {1}", email,
                 ipAddress);
    const auto result = co_await _messaging->ShouldShowConsentPrompt(email, ipAddress, true);
    Logger::Info("[MessagingService]::GetShowConsentStatus check completed. TaskResult: {0}", result.PeekSuccessful());
    if (!result.IsSuccessful()) {
        // A failed query is answered like a refusal to prompt, so the player is not asked for
        // consent when the answer is unknown.
        Logger::Info("[MessagingService]::GetShowConsentStatus result: DoNotShow");
        co_return ShowConsentStatus::DoNotShow;
    }
    const auto& answer = result.SuccessValue();
    Logger::Info("[MessagingService]::GetShowConsentStatus showConsent: {0} showDoubleOptInDialog: {1}",
                 answer.ShowConsent, answer.ShowDoubleOptInDialog);
    // ShowConsent decides first and the dialog flag only picks the kind: (false, true) gives
    // DoNotShow, (true, false) gives ShowSingleOptIn and (true, true) gives ShowDoubleOptIn.
    if (!answer.ShowConsent)
        co_return ShowConsentStatus::DoNotShow;
    co_return answer.ShowDoubleOptInDialog ? ShowConsentStatus::ShowDoubleOptIn : ShowConsentStatus::ShowSingleOptIn;
}

// Records the choice and, after a refusal, also asks for a consent backoff for the address. The
// user id and the locale go to the log only; the opt-in call itself gets just the choice and its
// GameFlow source.
Task<bool> MessagingService::SetConsentStatus(std::int64_t userId, std::string email, bool accepted)
{
    Logger::Info("[MessagingService]::SetConsentStatus uid: {0} email: {1} isAccepted: {2} userLocaleCode: {3}", userId,
                 email, accepted, _localeName());
    const auto result =
        co_await _messaging->SetOptInStatusV2(accepted, OptOutStatusInputType::GameFlow, std::nullopt, std::nullopt);
    Logger::Info("[MessagingService]::SetConsentStatus SetOptInStatus Result: {0} {1}", result.PeekSuccessful(),
                 MessageOf(result));
    // The answer is whether the choice was recorded, so that a failed save is not taken for one.
    const bool saved = result.IsSuccessful();
    if (accepted)
        co_return saved;
    Logger::Info("[MessagingService]::SetConsentStatus SetConsentBackoff email: {0}", email);
    const auto backoff = co_await _messaging->SetConsentBackoff(email);
    Logger::Info("[MessagingService]::SetConsentStatus SetConsentBackoff Result {0} {1}", backoff.PeekSuccessful(),
                 MessageOf(backoff));
    // The backoff does not affect the answer: a refusal that was saved returns true even if the
    // backoff failed. Its outcome is only logged, so the result is told here that no check will
    // follow.
    backoff.PreventUncheckedError();
    co_return saved;
}

// False can mean either that the player has not opted in or that the status could not be read.
Task<bool> MessagingService::GetOptInStatus()
{
    Logger::Info("[MessagingService]::GetOptInStatus");
    const auto result = co_await _messaging->GetOptInStatusV2(std::nullopt);
    Logger::Info("[MessagingService]::GetOptInStatus Result: {0} {1}", result.PeekSuccessful(), MessageOf(result));
    if (!result.IsSuccessful()) {
        Logger::Info("[MessagingService]::GetOptInStatus response is not successful.");
        co_return false;
    }
    Logger::Info("[MessagingService]::GetOptInStatus opt in status: {0}", result.SuccessValue().OptIn);
    co_return result.SuccessValue().OptIn;
}

} // namespace Quadrel::Core
