#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Social/SocialResponses.h"
#include "Core/Service/Friends/FriendModels.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Event.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

/// Today's chip gifts between friends: reports first, then hands on a new model (none after a failure).
class FriendGiftChipStatusEvent final : public QueueableWebEvent<FriendGiftChipStatusResponse, IWebService>
{
public:
    explicit FriendGiftChipStatusEvent(std::shared_ptr<IWebService> web);

    Event<std::optional<FriendGiftChipStatusModel>> OnCompletedWithData;

protected:
    IWebService::Request GenerateRequest() override;
    void OnWebRequestSuccess(FriendGiftChipStatusResponse response) override;
    void OnWebRequestFailure(WebError error) override;
};

} // namespace Quadrel::Core
