/*
 * Declares a queueable web request that sends a device id, keeps the addresses from the reply and
 * ends as either succeeded or failed.
 */
#pragma once

#include "Core/Remote/Web/Email/EmailResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The e-mail addresses already linked to this device.
class LoginWithEmailGetMailListEvent final : public QueueableWebEvent<LoginWithEmailGetMailListResponse, IWebService>
{
public:
    LoginWithEmailGetMailListEvent(std::shared_ptr<IWebService> web, std::string deviceId);

    /// The reply's addresses, after a success.
    const std::vector<std::string>& Emails() const { return _emails; }

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(LoginWithEmailGetMailListResponse response) override;
    // A failed call passes its WebError on unchanged, while a reply with a nonzero error code
    // fails with a plain Error instead.
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(error)); }

private:
    std::string _deviceId;
    // Stays empty until a reply with error code 0 arrives.
    std::vector<std::string> _emails;
};

} // namespace Quadrel::Core
