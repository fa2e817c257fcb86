/*
 * Names e-mail error codes and runs the web call that fetches the mail list for a device id.
 */
#include "Core/Service/LinkingEmail/EmailEvents.h"

#include "Core/Remote/Web/Email/LoginWithEmailGetMailListRequest.h"
#include "Runtime/Enum.h"

namespace Quadrel::Core {

std::string EmailErrorName(int errorCode)
{
    for (const LinkingEmailErrorType type : Runtime::EnumValues<LinkingEmailErrorType>()) {
        if (static_cast<int>(type) == errorCode)
            return std::string(Runtime::EnumName(type));
    }
    return std::to_string(errorCode);
}

LoginWithEmailGetMailListEvent::LoginWithEmailGetMailListEvent(std::shared_ptr<IWebService> web, std::string deviceId) :
    QueueableWebEvent(std::move(web), nullptr), _deviceId(std::move(deviceId))
{}

IWebService::Request LoginWithEmailGetMailListEvent::GenerateRequest()
{
    return std::make_shared<LoginWithEmailGetMailListRequest>(_deviceId);
}

void LoginWithEmailGetMailListEvent::OnWebRequestSuccess(LoginWithEmailGetMailListResponse response)
{
    // A reply can arrive and still carry a refusal, so the code is checked before the list is
    // taken.
    if (response.ErrorCode() != 0) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, response.ErrorMessage().value_or("")));
        return;
    }
    // Stored before success is signalled, so that a success handler already finds the list.
    _emails = std::move(response.Emails);
    OnEventSucceeded();
}

} // namespace Quadrel::Core
