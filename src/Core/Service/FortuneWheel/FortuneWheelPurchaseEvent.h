#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>

namespace Quadrel::Core {

/// Buys a spin as the request says (tickets, a store product or a watched ad).
class FortuneWheelPurchaseEvent final : public QueueableEvent<>
{
public:
    FortuneWheelPurchaseEvent(std::shared_ptr<IWebService> web, std::shared_ptr<FortuneWheelPurchaseRequest> request);

    void Execute() override;

private:
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<FortuneWheelPurchaseRequest> _request;
};

} // namespace Quadrel::Core
