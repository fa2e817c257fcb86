#pragma once

#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/Bonus/UserFeatureRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Runtime/Enum.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace Quadrel::Core {

enum class UserFeatureEventStatus : std::int32_t {
    GenericError = std::numeric_limits<std::int32_t>::min(),
    Success = 0
};
QUADREL_ENUM(UserFeatureEventStatus, GenericError, Success)

/// Fetches the player's timed features: the daily bonus's extra-chip offer and the experience booster. The result
/// event is raised before the outcome is reported; a missing offer reads as an inactive one.
class UserFeatureEvent final : public QueueableWebEvent<UserFeatureResponse, IWebService>
{
public:
    using UserFeatureCompletedDelegate = Event<UserFeatureEventStatus, const std::optional<DailyBonusExtraChipOffer>&,
                                               const std::optional<ExpBoostPackageData>&, const ErrorPtr&>;

    explicit UserFeatureEvent(std::shared_ptr<IWebService> web);

    UserFeatureCompletedDelegate OnCompletedWithData;

protected:
    Request GenerateRequest() override { return New<UserFeatureRequest>(); }
    void OnWebRequestSuccess(UserFeatureResponse response) override;
    void OnWebRequestFailure(WebError error) override;

private:
    void Fail(ErrorPtr error);
};

} // namespace Quadrel::Core
