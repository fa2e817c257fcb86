/*
 * Fetches the addresses linked to a device id and settles the queued event by the error code
 * inside the reply.
 */
#include "Core/Service/LinkingEmail/LoginWithEmailGetMailListEvent.h"

#include "Core/Remote/Web/Email/LoginWithEmailGetMailListRequest.h"

namespace Quadrel::Core {

LoginWithEmailGetMailListEvent::LoginWithEmailGetMailListEvent(std::shared_ptr<IWebService> web, std::string deviceId) :
    QueueableWebEvent(std::move(web), nullptr), _deviceId(std::move(deviceId))
{}

IWebService::Request LoginWithEmailGetMailListEvent::GenerateRequest()
{
    return std::make_shared<LoginWithEmailGetMailListRequest>(_deviceId);
}

void LoginWithEmailGetMailListEvent::OnWebRequestSuccess(LoginWithEmailGetMailListResponse response)
{
    // A delivered reply can still carry a refusal; without a message the error text is empty.
    if (response.ErrorCode() != 0) {
        OnEventFailed(std::make_shared<Error>(ErrorType::Default, response.ErrorMessage().value_or("")));
        return;
    }
    // Stored before success is signalled, so a listener can read the list at once.
    _emails = std::move(response.Emails);
    OnEventSucceeded();
}

} // namespace Quadrel::Core
