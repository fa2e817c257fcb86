#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelUserData.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quadrel::Core {

/// Fetches the player's wheel state; the reply is kept in `Response` before success is reported and fills the user
/// data when one is given. While the coming wheel is the player's first, the reply says so whatever the server sent.
class FortuneWheelUserEvent final : public QueueableEvent<>
{
public:
    FortuneWheelUserEvent(std::shared_ptr<IWebService> web, std::function<bool()> isFirstWheel,
                          std::shared_ptr<FortuneWheelUserData> data);

    void Execute() override;

    std::optional<FortuneWheelUserResponse> Response;

private:
    std::shared_ptr<IWebService> _web;
    std::function<bool()> _isFirstWheel;
    std::shared_ptr<FortuneWheelUserData> _data;
};

} // namespace Quadrel::Core
