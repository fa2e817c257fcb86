#include "Packages/CorvaneServices/Dravex/VskDependencyServicesDravex.h"

#include "Packages/CorvaneServices/Dravex/DravexService.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

namespace Corvane::Services {

const std::vector<std::string> VskDependencyServicesDravex::FeatureInfo::FeatureDependencies{"ServicesCommon"};

void VskDependencyServicesDravex::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<DravexServiceBase>([](Core::Vsk::Initializer& vsk) -> std::shared_ptr<DravexServiceBase> {
        return New<DravexService>(vsk.Get<ServiceClientBase>(), vsk.Get<ServicesSettings>(),
                                  vsk.Get<Core::DeviceInfoBase>());
    });
}

} // namespace Corvane::Services
