#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Event.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Collects the chips friends sent: reports first, then hands on the chips (0 after a failure).
class FriendGiftChipCollectEvent final : public QueueableWebEvent<FriendGiftChipCollectResponse, IWebService>
{
public:
    FriendGiftChipCollectEvent(std::shared_ptr<IWebService> web, std::string friendUids);

    Event<std::int64_t> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipCollectResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::string _friendUids;
};

} // namespace Quadrel::Core
