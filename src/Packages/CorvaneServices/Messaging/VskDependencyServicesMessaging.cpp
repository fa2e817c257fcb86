#include "Packages/CorvaneServices/Messaging/VskDependencyServicesMessaging.h"

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Messaging/MessagingService.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Util/Option.h"

namespace Corvane::Services {

void VskDependencyServicesMessaging::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<MessagingServiceBase>(
        [](Core::Vsk::Initializer& vsk) -> std::shared_ptr<MessagingServiceBase> {
            return New<MessagingService>(vsk.Get<ServiceClientBase>(), vsk.Get<Core::DeviceInfoBase>());
        });
}

} // namespace Corvane::Services
