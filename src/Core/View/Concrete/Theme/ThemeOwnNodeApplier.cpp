/*
 * Switches the very node that carries the component, so no container handle is needed.
 */
#include "Core/View/Concrete/Theme/ThemeOwnNodeApplier.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

void ThemeOwnNodeApplier::Activate()
{
    GetNode().SetActive(true);
}

void ThemeOwnNodeApplier::Deactivate()
{
    GetNode().SetActive(false);
}

} // namespace Quadrel::Core
