/*
 * Wraps the account sign-in flow in a bridge that also receives the user-acquisition tracker, so
 * whoever resolves the flow gets the bridge.
 */
#include "Packages/CorvaneUserAcquisition/VskDependencyUserAcquisitionAuthentication.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneUserAcquisition/AuthenticationFlowV2UserAcquisitionBridge.h"

namespace Corvane::Metrics::UserAcquisition {

void VskDependencyUserAcquisitionAuthentication::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.AddDecorator<Authentication::V2::AuthenticationFlowBase>(
        [](Core::Vsk::Initializer& vsk, std::shared_ptr<Authentication::V2::AuthenticationFlowBase> flow)
            -> std::shared_ptr<Authentication::V2::AuthenticationFlowBase> {
            // A missing flow stays null, so callers can still tell that there is none; a bridge
            // around null would hide that.
            if (!flow)
                return flow;
            // Ownership of the original flow moves into the bridge.
            return New<AuthenticationFlowV2UserAcquisitionBridge>(std::move(flow), vsk.Get<UATrackerBase>());
        });
}

} // namespace Corvane::Metrics::UserAcquisition
