#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Event.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Sends chips to friends: reports first, then hands on the error, or null on success.
class FriendGiftChipSendEvent final : public QueueableWebEvent<FriendGiftChipSendResponse, IWebService>
{
public:
    FriendGiftChipSendEvent(std::shared_ptr<IWebService> web, std::string friendUids);

    Event<ErrorPtr> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipSendResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::string _friendUids;
};

} // namespace Quadrel::Core
