#include "Core/View/Concrete/Game/TablePlacement.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

ObjectPositioner& TablePlacement::Follow(Platform::Node& node) const
{
    ObjectPositioner* positioner = node.Get<ObjectPositioner>();
    if (!positioner)
        positioner = &node.Add<ObjectPositioner>();
    positioner->positionsOnly = true;
    // Until the screen is known the piece stands where a 16:9 screen puts it.
    node.SetLocalPosition(Tall);
    const Platform::Vector3 scale = node.LocalScale();
    positioner->Place({TallHeight, Tall, scale}, {WideHeight, Wide, scale});
    return *positioner;
}

} // namespace Quadrel::Core
