/*
 * Turns a progress action into the path that the form request posts to, resolved once at
 * construction.
 */
#include "Core/Remote/Web/RewardCenter/RewardCenterProgressRequest.h"

namespace Quadrel::Core {

RewardCenterProgressRequest::RewardCenterProgressRequest(RewardCenterProgressEndpointType endpointType) :
    FormRequest(EndPointOf(endpointType))
{}

// Must stay static: the constructor calls it to build the base, before this object's own part
// exists.
std::string RewardCenterProgressRequest::EndPointOf(RewardCenterProgressEndpointType endpointType)
{
    switch (endpointType) {
    case RewardCenterProgressEndpointType::CompleteFirstStage: return "reward_center/complete_first_stage";
    case RewardCenterProgressEndpointType::Complete: return "reward_center/complete";
    case RewardCenterProgressEndpointType::ProceedToNextStage: return "reward_center/proceed_to_next_stage";
    }
    return {};
}

} // namespace Quadrel::Core
