#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelData.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <memory>
#include <optional>

namespace Quadrel::Core {

/// Fetches the wheels on offer; the reply is kept in `Response` before success is reported and fills the catalogue
/// when one is given. A reply with an error fails.
class FortuneWheelEvent final : public QueueableEvent<>
{
public:
    FortuneWheelEvent(std::shared_ptr<IWebService> web, std::shared_ptr<FortuneWheelData> data);

    void Execute() override;

    std::optional<FortuneWheelGetDataResponse> Response;

private:
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<FortuneWheelData> _data;
};

} // namespace Quadrel::Core
