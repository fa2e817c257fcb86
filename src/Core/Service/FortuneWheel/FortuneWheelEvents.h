#pragma once

#include "Core/Model/FortuneWheel/FortuneWheelModels.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <cstdint>
#include <functional>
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
