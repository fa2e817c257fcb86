/*
 * Wraps one web request that asks for a feature's trial. The feature name is set at construction
 * and read when the request is built; sending and judging the reply are left to the base class.
 */
#pragma once

#include "Core/Remote/Web/Bonus/ApplyTrialRequest.h"
#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Service/UserFeatures/FeatureGrantEvent.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>
#include <string>
#include <utility>

namespace Quadrel::Core {

/// Starts the free trial of a named feature.
class ApplyTrialEvent final : public FeatureGrantEvent<ApplyTrialResponse>
{
public:
    ApplyTrialEvent(std::shared_ptr<IWebService> web, std::shared_ptr<ILoadingController> loading,
                    std::string featureName) :
        FeatureGrantEvent(std::move(web), std::move(loading)), _featureName(std::move(featureName))
    {}

protected:
    // The name is passed without a move, so the member still holds it afterwards.
    IWebService::Request GenerateRequest() override { return std::make_shared<ApplyTrialRequest>(_featureName); }

private:
    std::string _featureName;
};

} // namespace Quadrel::Core
