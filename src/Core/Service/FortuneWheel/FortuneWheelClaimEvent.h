#pragma once

#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <memory>

namespace Quadrel::Core {

/// Takes the prize of a spun wheel, doubled or not; `OnClaimWheelSucceed` hears the prize before success.
class FortuneWheelClaimEvent final : public QueueableEvent<>
{
public:
    FortuneWheelClaimEvent(std::shared_ptr<IWebService> web, std::int64_t claimId, bool isDouble);

    void Execute() override;

    Event<PrizeType, std::int32_t> OnClaimWheelSucceed;

private:
    std::shared_ptr<IWebService> _web;
    std::int64_t _claimId;
    bool _isDouble;
};

} // namespace Quadrel::Core
