#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"

namespace Corvane::Core {

void VskDependencyCorePlatform::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<DeviceInfoBase>([](Vsk::Initializer&) { return DeviceInfoBuilder().BuildCaching(); });
}

} // namespace Corvane::Core
