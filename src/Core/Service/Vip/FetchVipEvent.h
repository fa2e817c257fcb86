#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/RewardCenter/FetchVipRequest.h"
#include "Core/Remote/Web/RewardCenter/RewardCenterResponses.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

/// Fetches the player's VIP points and grade with the table of grades. The callback hears the result before the
/// outcome is reported: on success the player's part and the grades, on failure only the error.
class FetchVipEvent final : public QueueableWebEvent<FetchVipResponse, IWebService>
{
public:
    struct FetchVipEventResult
    {
        std::optional<Core::UserVipInfo> UserVipInfo;
        std::vector<std::optional<VipLevel>> VipLevels;
        ErrorPtr Err;
    };

    FetchVipEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                  std::function<void(const FetchVipEventResult&)> callback);

protected:
    Request GenerateRequest() override { return New<FetchVipRequest>(); }
    void OnWebRequestSuccess(FetchVipResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    std::function<void(const FetchVipEventResult&)> _callback;
};

} // namespace Quadrel::Core
