#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

#include "Packages/CorvaneServices/Common/JwtLoginProvider.h"
#include "Packages/CorvaneServices/Common/JwtLoginProviderBase.h"
#include "Packages/CorvaneServices/Common/ServiceClient.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Net/WebClientBase.h"

namespace Corvane::Services {

using Core::Vsk;

const std::vector<std::string> VskDependencyServicesCommon::FeatureInfo::FeatureDependencies{"Net"};

void VskDependencyServicesCommon::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<CorvaneServicesEnvironment>([](Vsk::Initializer&) {
        return std::make_shared<CorvaneServicesEnvironment>(CorvaneServicesEnvironment::Production);
    });
    vskBuilder.SetFactory<ServicesSettings>([](Vsk::Initializer& vsk) {
        ServicesSettings::Builder builder;
        builder.CorvaneAppId = vsk.Get<Core::VskSettings>()->AppId();
        builder.ThreadDispatcher = vsk.Get<Core::ThreadDispatcherBase>();
        builder.CorvaneServicesEnvironment = *vsk.Get<CorvaneServicesEnvironment>();
        return builder.Build();
    });
    vskBuilder.SetFactory<ServiceClientBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<ServiceClientBase> {
        return ServiceClient::Create(vsk.Get<Core::WebClientBase>(), vsk.Get<ServicesSettings>(),
                                     vsk.Get<Core::DeviceInfoBase>());
    });
    vskBuilder.SetFactory<JwtLoginProviderBase>([](Vsk::Initializer& vsk) -> std::shared_ptr<JwtLoginProviderBase> {
        return New<JwtLoginProvider>(vsk.Get<ServiceClientBase>());
    });
}

} // namespace Corvane::Services
