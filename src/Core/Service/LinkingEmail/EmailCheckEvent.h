#pragma once

#include "Core/Remote/Web/Email/EmailResponses.h"
#include "Core/Remote/Web/Email/LinkingEmailCheckRequest.h"
#include "Core/Remote/Web/Email/LinkingEmailInitiateRequest.h"
#include "Core/Remote/Web/Email/LinkingEmailValidateTokenRequest.h"
#include "Core/Remote/Web/Email/LoginWithEmailCheckRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// One e-mail call whose reply carries only the shared error object: succeeds on no error, otherwise fails with the
/// name of the error's code (its digits for a code without a name).
template <class TRequest> class EmailCheckEvent final : public QueueableWebEvent<EmailValidateResponse, IWebService>
{
public:
    EmailCheckEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading, std::string input) :
        QueueableWebEvent<EmailValidateResponse, IWebService>(std::move(web), std::move(loading)),
        _input(std::move(input))
    {}

protected:
    IWebService::Request GenerateRequest() override { return std::make_shared<TRequest>(_input); }
    void OnWebRequestSuccess(EmailValidateResponse response) override;
    void OnWebRequestFailure(WebError error) override { this->OnEventFailed(std::make_shared<WebError>(error)); }

private:
    std::string _input;
};

/// The text of a refused e-mail call's code.
std::string EmailErrorName(int errorCode);

template <class TRequest> void EmailCheckEvent<TRequest>::OnWebRequestSuccess(EmailValidateResponse response)
{
    if (response.ErrorCode() == 0)
        this->OnEventSucceeded();
    else
        this->OnEventFailed(std::make_shared<Error>(ErrorType::Default, EmailErrorName(response.ErrorCode())));
}

using LinkingEmailValidateEvent = EmailCheckEvent<LinkingEmailCheckRequest>;

using LinkingEmailInitiateEvent = EmailCheckEvent<LinkingEmailInitiateRequest>;

using LinkingValidateTokenEvent = EmailCheckEvent<LinkingEmailValidateTokenRequest>;

using LoginEmailValidateEvent = EmailCheckEvent<LoginWithEmailCheckRequest>;

} // namespace Quadrel::Core
