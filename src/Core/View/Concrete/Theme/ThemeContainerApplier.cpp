/*
 * Shows or hides a decoration node that is separate from the applier's own. The handle is tested
 * at each call, so an empty one makes both calls do nothing.
 */
#include "Core/View/Concrete/Theme/ThemeContainerApplier.h"

#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

ThemeContainerApplier::ThemeContainerApplier(ThemeType theme, Platform::Node& container) :
    _theme(theme), _container(&container)
{}

void ThemeContainerApplier::Activate()
{
    if (_container)
        _container->SetActive(true);
}

void ThemeContainerApplier::Deactivate()
{
    if (_container)
        _container->SetActive(false);
}

} // namespace Quadrel::Core
