#include "Core/Service/LoginWithEmail/LoginWithEmailService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/Email/EmailResponses.h"
#include "Core/Remote/Web/Email/LoginWithEmailCheckRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/Mellic/IMellicService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Service/Tracking/ITrackService.h"

namespace Quadrel::Core {

LoginWithEmailService::LoginWithEmailService(std::shared_ptr<IWebService> webService,
                                             std::shared_ptr<IMellicService> mellic,
                                             std::shared_ptr<ITrackService> tracking, std::shared_ptr<UserModel> user) :
    _webService(std::move(webService)), _mellic(std::move(mellic)), _tracking(std::move(tracking)),
    _user(std::move(user))
{}

Task<bool> LoginWithEmailService::IsEmailValid(std::string email)
{
    if (email.empty()) {
        Logger::Error("[LoginWithEmailService]::CheckEmail failed: email is null or empty. Email: " + email);
        return Task<bool>::FromResult(false);
    }
    TaskCompletionSource<bool> completion;
    const auto failed = [completion, email](const std::string& message) {
        Logger::Error("[LoginWithEmailService]::IsValidEmail failed: email: " + email + " " + message);
        completion.TrySetResult(false);
    };
    _webService->SendRequest<LoginEmailValidateResponse>(
        New<LoginWithEmailCheckRequest>(email),
        [completion, failed](LoginEmailValidateResponse reply) {
            if (reply.ErrorCode() != 0) {
                failed(LinkingEmailErrorMessage(reply.ErrorCode()));
                return;
            }
            Logger::Info("[LoginWithEmailService]:: IsValidEmail success.");
            completion.TrySetResult(true);
        },
        [failed](const WebError& error) { failed(error.ErrorMessage()); });
    return completion.GetTask();
}

Task<std::pair<bool, std::int32_t>> LoginWithEmailService::RequestCodeToEmail(std::string email)
{
    Logger::Info("[LoginWithEmailService]::RequestCodeToEmail email: " + email);
    if (email.empty()) {
        Logger::Error("[LoginWithEmailService]::RequestCodeToEmail failed: email is null or empty ");
        return Task<std::pair<bool, std::int32_t>>::FromResult({false, MellicService::FailureCode});
    }
    return _mellic->RequestCodeToEmail(std::move(email), RequestPurpose::Login);
}

Task<std::pair<bool, std::int32_t>> LoginWithEmailService::ValidateEmailCode(std::string code, std::string email)
{
    Logger::Info("[LoginWithEmailService]::ValidateEmailCode email: " + email);
    if (code.empty() || email.empty()) {
        Logger::Error("[LoginWithEmailService]::ValidateEmailCode failed: code or email is empty. email: " + email);
        co_return std::pair{false, MellicService::FailureCode};
    }
    _email = email;
    const auto [success, token] = co_await _mellic->GetToken(std::move(code), email, RequestPurpose::Login);
    if (!success || token.empty()) {
        Logger::Error("[LoginWithEmailService]::ValidateEmailCode verification failed. email: " + email);
        co_return std::pair{false, MellicService::UnreadableCode};
    }
    Logger::Info("[LoginWithEmailService]::ValidateEmailCode verification success. email: " + email);
    _mellicAccessToken = token;
    _emailAddress = email;
    OnLoginProcessCompleted.RaiseGuarded();
    co_return std::pair{true, MellicService::SuccessCode};
}

void LoginWithEmailService::CancelLoginWithEmailProcess()
{
    Logger::Info("[LoginWithEmailService]::CancelLinkingEmailProcess");
    OnLoginWithEmailProcessCancelled.RaiseGuarded();
}

void LoginWithEmailService::TrackInternal(std::string_view kingdom, const std::string& email)
{
    if (!_tracking)
        return;
    _tracking->Track({.Counter = std::string(INTERNAL_COUNTER),
                      .Kingdom = std::string(kingdom),
                      .Phylum = _user->Genus(),
                      .Family = "enter_mail",
                      .Genus = email.empty() ? "-1" : email});
}

void LoginWithEmailService::TriggerInternalClickEvent(const std::string& email)
{
    TrackInternal("click", email);
}

void LoginWithEmailService::TriggerInternalVerifyEvent(const std::string& email, bool)
{
    TrackInternal("verify", email);
}

void LoginWithEmailService::TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family)
{
    if (_tracking)
        _tracking->Track({.Counter = std::string(LEGAL_COUNTER),
                          .Kingdom = std::string(LEGAL_KINGDOM),
                          .Phylum = std::string(LEGAL_PHYLUM_ATTRIBUTION),
                          .Class = classString,
                          .Family = family});
}

void LoginWithEmailService::TriggerLegalVerificationEvent(const std::string& classString, const std::string& family)
{
    if (_tracking)
        _tracking->Track({.Counter = std::string(LEGAL_COUNTER),
                          .Kingdom = std::string(LEGAL_KINGDOM),
                          .Phylum = std::string(LEGAL_PHYLUM_VERIFICATION),
                          .Class = classString,
                          .Family = family});
}

} // namespace Quadrel::Core
