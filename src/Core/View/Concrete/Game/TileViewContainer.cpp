/*
 * Looks up the drop target under a world point from the colliders there.
 */
#include "Core/View/Concrete/Game/TileViewContainer.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

using namespace Platform;

TileViewContainer* TileViewContainer::At(Vector2 world)
{
    // A hit with no container at or above it is passed over, so the first hit that yields one
    // wins.
    for (Node* hit : Scene::Current().OverlapPoint(world, {ContainerLayer, TrumpLayer}))
        if (auto* container = hit->GetInParent<TileViewContainer>())
            return container;
    return nullptr;
}

} // namespace Quadrel::Core
