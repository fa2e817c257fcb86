#pragma once

#include "Core/Remote/Web/Ads/AdResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

class ITapJoyService;

/// Fetches what the server says of the offer walls and hands it to the offer-wall service: which walls are open,
/// the rewards earned, the running promotion. A reply without the open status or the rewards fails and changes
/// nothing.
class TapJoyStatusEvent final : public QueueableEvent<>
{
public:
    TapJoyStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ITapJoyService> tapJoy);

    void Execute() override;

private:
    void OnReply(const TapJoyStatusResponse& response);

    std::shared_ptr<IWebService> _web;
    std::shared_ptr<ITapJoyService> _tapJoy;
};

} // namespace Quadrel::Core
