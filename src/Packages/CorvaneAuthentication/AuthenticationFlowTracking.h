/*
 * Declares the tracker that words the reported flow steps and counts them, with a helper that
 * words an opt-in choice. Callers work through the interface of the base class; the overrides that
 * report counts meet in the private LogCount, which uses the one service and the one counter held
 * here.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services::Track {
// A forward declaration is enough for the shared pointer below and spares includers the service's
// header.
class TrackServiceBase;
}

namespace Corvane::Authentication {

namespace AuthenticationFlowTrackingUtils {
/// "optout", "optin" or "na".
std::string OptInDecisionContext(OptInChoice choice);
} // namespace AuthenticationFlowTrackingUtils

namespace Impl {

/// Sends each step as a count of "vyis_auth" or "vyis_update" with a five-level taxonomy of short words, numbered
/// by a counter of this tracker. The track service's answers are not awaited.
class AuthenticationFlowTracking final : public AuthenticationFlowTrackingBase
{
public:
    using AuthenticationFlowTrackingBase::Dispose;

    // Shares ownership of the service, which thus lives at least as long as the tracker.
    explicit AuthenticationFlowTracking(std::shared_ptr<Services::Track::TrackServiceBase> trackService);

    // The default repeats the one in the base and must stay equal to it: C++ picks default
    // arguments by the static type, so a different one would make the same call report differently
    // through a base pointer.
    void FlowStep(AuthenticationMethod method, TrackFlowState state, TrackPromptAction action,
                  ContextOrError contextOrError = std::nullopt) override;
    void FlowStep(TrackVyisAccount account, TrackFlowState state, TrackPromptAction action,
                  ContextOrError contextOrError = std::nullopt) override;
    void AuthCode(TrackAuthCodeReason reason, TrackPromptAction action, ContextOrError contextOrError) override;
    void EmailLink(TrackEmailLinkReason reason, TrackPromptAction action) override;
    using AuthenticationFlowTrackingBase::RecoverPrompt;
    // Overriding one form hides the others by name, hence the using declaration above. The form
    // that takes an AttachConflict keeps the empty body of the base.
    void RecoverPrompt(const std::optional<IdentityErrorInfo>& errorInfo, TrackPromptAction action,
                       ContextOrError contextOrError) override;
    void SecurityChallengePrompt(TrackPromptAction action, std::optional<SecurityMethodChoice> choice,
                                 ContextOrError contextOrError) override;
    void CaptchaChallengePrompt(TrackPromptAction action, std::optional<CaptchaChallengeFlowError> error) override;
    void AuthenticationPrompt(TrackAuthenticationPromptSource source) override;
    void AuthenticationPrompt(TrackAuthenticationPromptSource source,
                              std::optional<AuthenticationMethod> method) override;
    void SettingsAction(TrackSettingsAction action) override;
    void SettingsAction(TrackSettingsAction state, TrackPromptAction action, ContextOrError contextOrError) override;
    void EmailEditAction(TrackPromptAction action, ContextOrError contextOrError) override;
    void EmailEditVerifyAction(TrackPromptAction action, ContextOrError contextOrError) override;
    void EmailAttributionAction(TrackPromptAction action, ContextOrError contextOrError) override;
    void EmailAttributionConfirmationAction(TrackPromptAction action, ContextOrError contextOrError) override;
    void AssociateAnonymousAccount(std::string anonymousAccountId) override;

    /// The word of each value in the taxonomy.
    static std::string Word(AuthenticationMethod method);
    // Code elsewhere can use these Word overloads; the words of the remaining enums are local to
    // the source file.
    static std::string Word(TrackFlowState state);
    static std::string Word(TrackPromptAction action);

protected:
    // This override hides the public Dispose() of the base, which the using declaration at the top
    // of the class makes visible again.
    void Dispose(bool disposing) override;

private:
    // The order of the arguments sets the level of each text. The first four are plain strings, so
    // the compiler won't notice two that are swapped. Family and genus may be empty.
    void LogCount(std::string counter, std::string kingdom, std::string phylum, std::string clazz,
                  ContextOrError family, ContextOrError genus);

    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
    bool _isDisposed = false;
    // Belongs to the instance, so a new tracker starts again at 1.
    std::int32_t _sessionCounter = 1;
};

} // namespace Impl

} // namespace Corvane::Authentication
